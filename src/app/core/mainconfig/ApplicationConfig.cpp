#include "app/core/mainconfig/ApplicationConfig.h"

#include "app/command/app/icar/CarAddCommand.h"
#include "app/command/app/icar/CarInfoCommand.h"
#include "app/command/app/icar/CarServiceCommand.h"
#include "app/command/app/icar/CarSetCommand.h"
#include "app/command/app/kwiki/KwikiIndexCommand.h"
#include "app/command/app/kwiki/KwikiImageCommand.h"
#include "app/command/app/kwiki/KwikiCategoryListsCommand.h"
#include "app/command/app/kwiki/KwiliSearchCommand.h"
#include "app/command/app/kwiki/KwikiCreateCommand.h"
#include "app/command/app/kwiki/KwikiDocCommand.h"
#include "app/command/app/kwiki/KwikiViewImgCommand.h"
#include "app/command/app/kwiki/KwikiCategoryCommand.h"
#include "app/command/app/kcard/KCardIntroductionCommand.h"
#include "app/command/app/kcard/KCardIndexCommand.h"
#include "app/command/app/kcard/KCardPhoneMsgCommand.h"
#include "app/command/app/kcard/KCardNewApplyCommand.h"
#include "app/event/CarEvent.h"
#include "app/event/KCardEvent.h"
#include "app/event/WikiEvent.h"
#include "app/module/app/ApplicationScreen.h"
#include "app/module/app/ApplicationScreenMediator.h"
#include "app/module/app/mediator/icar/AddIcarScreenMediator.h"
#include "app/module/app/mediator/icar/LoveCarScreenMediator.h"
#include "app/module/app/mediator/icar/MyCarPortCarScreenMediator.h"
#include "app/module/app/mediator/icar/MyIcarServiceScreenMediator.h"
#include "app/module/app/mediator/kwiki/WikiTabScreenMediator.h"
#include "app/module/app/mediator/kwiki/SplendidWordsScreenMediator.h"
#include "app/module/app/mediator/kwiki/ClassifyWikiScreenMediator.h"
#include "app/module/app/mediator/kwiki/ImageWikiScreenMediator.h"
#include "app/module/app/mediator/kwiki/ClassifyWikiListScreenMediator.h"
#include "app/module/app/mediator/kwiki/KwikiDocScreenMediator.h"
#include "app/module/app/mediator/kwiki/ImgInfoScreenMediator.h"
#include "app/module/app/screen/kwiki/WikiTabScreen.h"
#include "app/module/app/screen/kwiki/SplendidWordsScreen.h"
#include "app/module/app/screen/kwiki/ClassifyWikiScreen.h"
#include "app/module/app/screen/kwiki/ImageWikiScreen.h"
#include "app/module/app/screen/kwiki/ClassifyWikiListScreen.h"
#include "app/module/app/screen/kwiki/KwikiDocScreen.h"
#include "app/module/app/screen/kwiki/ImgInfoScreen.h"
#include "app/module/app/mediator/kcard/KCardIntroScreenMediator.h"
#include "app/module/app/mediator/kcard/MyKCardScreenMediator.h"
#include "app/module/app/mediator/kcard/KCardApplyScreenMediator.h"
#include "app/module/app/screen/icar/AddIcarScreen.h"
#include "app/module/app/screen/icar/LoveCarScreen.h"
#include "app/module/app/screen/icar/MyCarPortCarScreen.h"
#include "app/module/app/screen/icar/MyIcarServiceScreen.h"
#include "app/module/app/screen/kcard/KCardIntroScreen.h"
#include "app/module/app/screen/kcard/MyKCardScreen.h"
#include "app/module/app/screen/kcard/KCardApplyScreen.h"
#include "app/module/main/MainUI.h"

namespace app {

ApplicationConfig::ApplicationConfig() {
  if (auto* ui = MainUI::current()) ui->addApplicationScreen();
}

// The views in the order of the application table; the features' views join in their places as their screens land.
void ApplicationConfig::mediators() {
  mediatorMap->map<ApplicationScreen>().toMediator<ApplicationScreenMediator>();
  mediatorMap->map<KCardIntroScreen>().toMediator<KCardIntroScreenMediator>();
  mediatorMap->map<MyKCardScreen>().toMediator<MyKCardScreenMediator>();
  mediatorMap->map<KCardApplyScreen>().toMediator<KCardApplyScreenMediator>();
  mediatorMap->map<LoveCarScreen>().toMediator<LoveCarScreenMediator>();
  mediatorMap->map<MyCarPortCarScreen>().toMediator<MyCarPortCarScreenMediator>();
  mediatorMap->map<AddIcarScreen>().toMediator<AddIcarScreenMediator>();
  mediatorMap->map<MyIcarServiceScreen>().toMediator<MyIcarServiceScreenMediator>();
  mediatorMap->map<WikiTabScreen>().toMediator<WikiTabScreenMediator>();
  mediatorMap->map<SplendidWordsScreen>().toMediator<SplendidWordsScreenMediator>();
  mediatorMap->map<ClassifyWikiScreen>().toMediator<ClassifyWikiScreenMediator>();
  mediatorMap->map<ImageWikiScreen>().toMediator<ImageWikiScreenMediator>();
  mediatorMap->map<ClassifyWikiListScreen>().toMediator<ClassifyWikiListScreenMediator>();
  mediatorMap->map<KwikiDocScreen>().toMediator<KwikiDocScreenMediator>();
  mediatorMap->map<ImgInfoScreen>().toMediator<ImgInfoScreenMediator>();
}

// The command rows in mapping order, each a (type, event class) pair; the features' commands join in their places as they land.
void ApplicationConfig::commands() {
  commandMap->map<KCardEvent>(KCardEvent::ABOUT_EVENT).toCommand<KCardIntroductionCommand>();
  commandMap->map<KCardEvent>(KCardEvent::INDEX_EVENT).toCommand<KCardIndexCommand>();
  commandMap->map<KCardEvent>(KCardEvent::PHONEMSG_EVENT).toCommand<KCardPhoneMsgCommand>();
  commandMap->map<KCardEvent>(KCardEvent::NEW_APPLY_EVENT).toCommand<KCardNewApplyCommand>();
  commandMap->map<CarEvent>(CarEvent::CAR_INFO_EVENT).toCommand<CarInfoCommand>();
  commandMap->map<CarEvent>(CarEvent::ADD_EVENT).toCommand<CarAddCommand>();
  commandMap->map<CarEvent>(CarEvent::SET_EVENT).toCommand<CarSetCommand>();
  commandMap->map<CarEvent>(CarEvent::CAR_SERVICE_EVENT).toCommand<CarServiceCommand>();
  commandMap->map<WikiEvent>(WikiEvent::INDEX_EVENT).toCommand<KwikiIndexCommand>();
  commandMap->map<WikiEvent>(WikiEvent::IMAGE_EVENT).toCommand<KwikiImageCommand>();
  commandMap->map<WikiEvent>(WikiEvent::LISTS_EVENT).toCommand<KwikiCategoryListsCommand>();
  commandMap->map<WikiEvent>(WikiEvent::SEARCH_EVENT).toCommand<KwiliSearchCommand>();
  commandMap->map<WikiEvent>(WikiEvent::CREATE_EVENT).toCommand<KwikiCreateCommand>();
  commandMap->map<WikiEvent>(WikiEvent::DOC_EVENT).toCommand<KwikiDocCommand>();
  commandMap->map<WikiEvent>(WikiEvent::IMAGE_VIEW_EVENT).toCommand<KwikiViewImgCommand>();
  commandMap->map<WikiEvent>(WikiEvent::CATEGORY_EVENT).toCommand<KwikiCategoryCommand>();
}

}  // namespace app
