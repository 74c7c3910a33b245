/*
 * Connects the news views and news events to the classes that serve them. Construction touches
 * only the main UI, asking it to take in the news screens. The two overrides then fill separate
 * tables inherited from the base: mediators() pairs a view type with a mediator type, and
 * commands() pairs a NewsEvent type string with a command type. Neither override calls the other
 * or reads a result from it, so a new news feature may need a row in both.
 */
#include "app/core/mainconfig/NewsConfig.h"

#include "app/command/news/ActivityCommand.h"
#include "app/command/news/NewsDetailCommand.h"
#include "app/command/news/NewsListCommand.h"
#include "app/command/news/OfficialCommand.h"
#include "app/command/news/RecommendCommand.h"
#include "app/event/NewsEvent.h"
#include "app/module/main/MainUI.h"
#include "app/module/news/ActivityListScreen.h"
#include "app/module/news/ActivityListScreenMediator.h"
#include "app/module/news/MoreOfficialNewsScreen.h"
#include "app/module/news/MoreOfficialNewsScreenMediator.h"
#include "app/module/news/NewsActivityScreen.h"
#include "app/module/news/NewsActivityScreenMediator.h"
#include "app/module/news/NewsHomeScreen.h"
#include "app/module/news/NewsHomeScreenMediator.h"
#include "app/module/news/NewsOfficialScreen.h"
#include "app/module/news/NewsOfficialScreenMediator.h"
#include "app/module/news/NewsVideoListScreen.h"
#include "app/module/news/NewsVideoListScreenMediator.h"
#include "app/module/news/NewsVideoScreen.h"
#include "app/module/news/NewsVideoScreenMediator.h"
#include "app/module/news/NewsVideoDetailScreen.h"
#include "app/module/news/NewsVideoDetailScreenMediator.h"

namespace app {

NewsConfig::NewsConfig() {
  // Without a current main UI the screens are not registered and construction still succeeds;
  // nothing here tries again later.
  if (auto* ui = MainUI::current()) ui->addNewsScreen();
}

// The views in the order of the news table; each row maps one view to its mediator.
void NewsConfig::mediators() {
  mediatorMap->map<NewsHomeScreen>().toMediator<NewsHomeScreenMediator>();
  mediatorMap->map<MoreOfficialNewsScreen>().toMediator<MoreOfficialNewsScreenMediator>();
  mediatorMap->map<NewsOfficialScreen>().toMediator<NewsOfficialScreenMediator>();
  mediatorMap->map<NewsVideoListScreen>().toMediator<NewsVideoListScreenMediator>();
  mediatorMap->map<NewsVideoScreen>().toMediator<NewsVideoScreenMediator>();
  mediatorMap->map<NewsActivityScreen>().toMediator<NewsActivityScreenMediator>();
  mediatorMap->map<ActivityListScreen>().toMediator<ActivityListScreenMediator>();
  mediatorMap->map<NewsVideoDetailScreen>().toMediator<NewsVideoDetailScreenMediator>();
}

// The command rows in mapping order; one NEWS_OFFICIAL_EVENT runs the list's command, then the carousel's.
void NewsConfig::commands() {
  commandMap->map<NewsEvent>(NewsEvent::NEWS_LIST_EVENT).toCommand<NewsListCommand>();
  // This row and the next use the same event key and add to each other rather than replace. Their
  // order is the run order, so swapping them would run RecommendCommand before OfficialCommand.
  commandMap->map<NewsEvent>(NewsEvent::NEWS_OFFICIAL_EVENT).toCommand<OfficialCommand>();
  commandMap->map<NewsEvent>(NewsEvent::NEWS_OFFICIAL_EVENT).toCommand<RecommendCommand>();
  commandMap->map<NewsEvent>(NewsEvent::NEWS_ACTIVITY_EVENT).toCommand<ActivityCommand>();
  commandMap->map<NewsEvent>(NewsEvent::NEWS_DETAIL_EVENT).toCommand<NewsDetailCommand>();
}

}  // namespace app
