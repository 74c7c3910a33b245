#include "app/core/mainconfig/CommunityConfig.h"

#include "app/command/interactive/CommunityHotThreadCommand.h"
#include "app/command/interactive/HotCateCommand.h"
#include "app/command/interactive/HotCateListCommand.h"
#include "app/command/interactive/SearchPostCommand.h"
#include "app/event/CommunityEvent.h"
#include "app/module/interactive/DriveBBSHotScreen.h"
#include "app/module/interactive/DriveBBSHotScreenMediator.h"
#include "app/module/interactive/DriverForumScreen.h"
#include "app/module/interactive/DriverForumScreenMediator.h"
#include "app/module/interactive/HotClassScreen.h"
#include "app/module/interactive/HotClassScreenMediator.h"
#include "app/module/interactive/InteractiveScreen.h"
#include "app/module/interactive/InteractiveScreenMediator.h"
#include "app/module/interactive/ReplyScreen.h"
#include "app/module/interactive/ReplyScreenMediator.h"
#include "app/module/interactive/SearchPostListScreen.h"
#include "app/module/interactive/SearchPostListScreenMediator.h"

namespace app {

// The mediator rows in mapping order; rows of pages still to be written join in their places: the
// starter's view, editor and search results after the board picker, the activities after the frame.
void CommunityConfig::mediators() {
  mediatorMap->map<HotClassScreen>().toMediator<HotClassScreenMediator>();
  mediatorMap->map<DriverForumScreen>().toMediator<DriverForumScreenMediator>();
  mediatorMap->map<ReplyScreen>().toMediator<ReplyScreenMediator>();
  mediatorMap->map<SearchPostListScreen>().toMediator<SearchPostListScreenMediator>();
  mediatorMap->map<DriveBBSHotScreen>().toMediator<DriveBBSHotScreenMediator>();
  mediatorMap->map<InteractiveScreen>().toMediator<InteractiveScreenMediator>();
}

// The command rows in mapping order, each a CommunityEvent type; they join as their commands are written.
void CommunityConfig::commands() {
  commandMap->map<CommunityEvent>(CommunityEvent::COMMUNITY_HOT_CATE_EVENT).toCommand<HotCateCommand>();
  commandMap->map<CommunityEvent>(CommunityEvent::HOTCATE_LIST_THREAD_EVENT).toCommand<HotCateListCommand>();
  commandMap->map<CommunityEvent>(CommunityEvent::COMMUNITY_HOT_THREAD_EVENT).toCommand<CommunityHotThreadCommand>();
  commandMap->map<CommunityEvent>(CommunityEvent::SEARCH_POST_EVENT).toCommand<SearchPostCommand>();
}

}  // namespace app
