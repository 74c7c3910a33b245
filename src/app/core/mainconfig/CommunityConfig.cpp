/*
 * Records which mediator class serves each interactive view listed here, and which command class
 * answers each listed CommunityEvent type. The rows name types and pass no objects, so they can be
 * laid down before any of these pages is opened. View rows and command rows do not refer to each
 * other; a page and the request behind it are tied only by the event constant used between them.
 * The community's remaining pairs, among them the groups, the mall and the other thread views, are
 * in GeneralConfig.
 */
#include "app/core/mainconfig/CommunityConfig.h"

#include "app/command/interactive/AddActivityCommand.h"
#include "app/command/interactive/CommunityHotThreadCommand.h"
#include "app/command/interactive/DriverActivityCateCommand.h"
#include "app/command/interactive/DriverActivityCommand.h"
#include "app/command/interactive/HotCateCommand.h"
#include "app/command/interactive/HotCateListCommand.h"
#include "app/command/interactive/MyFavPostCommand.h"
#include "app/command/interactive/SearchPostCommand.h"
#include "app/event/CommunityEvent.h"
#include "app/module/interactive/ActiveLatestScreen.h"
#include "app/module/interactive/ActiveLatestScreenMediator.h"
#include "app/module/interactive/ActiveListScreen.h"
#include "app/module/interactive/ActiveListScreenMediator.h"
#include "app/module/interactive/ActiveSortScreen.h"
#include "app/module/interactive/ActiveSortScreenMediator.h"
#include "app/module/interactive/AddActivityScreen.h"
#include "app/module/interactive/AddActivityScreenMediator.h"
#include "app/module/interactive/DriveBBSHotScreen.h"
#include "app/module/interactive/DriveBBSHotScreenMediator.h"
#include "app/module/interactive/DriverBBSDetailLZScreen.h"
#include "app/module/interactive/DriverBBSDetailLZScreenMediator.h"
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
  // A row needs both halves: map<View>() picks the view type and toMediator<Mediator>() supplies
  // its partner. A new page therefore takes one full row here and two includes above.
  mediatorMap->map<HotClassScreen>().toMediator<HotClassScreenMediator>();
  mediatorMap->map<DriverForumScreen>().toMediator<DriverForumScreenMediator>();
  // DriverBBSDetailScreen and DriverBBSDetailAllScreen have their rows in GeneralConfig, so a
  // change to the thread views as a group touches both classes.
  mediatorMap->map<DriverBBSDetailLZScreen>().toMediator<DriverBBSDetailLZScreenMediator>();
  mediatorMap->map<ReplyScreen>().toMediator<ReplyScreenMediator>();
  mediatorMap->map<SearchPostListScreen>().toMediator<SearchPostListScreenMediator>();
  mediatorMap->map<DriveBBSHotScreen>().toMediator<DriveBBSHotScreenMediator>();
  // This row gives the frame its mediator but does not add the frame to the main UI. MyConfig, by
  // contrast, calls addMyScreen() from its constructor.
  mediatorMap->map<InteractiveScreen>().toMediator<InteractiveScreenMediator>();
  mediatorMap->map<ActiveLatestScreen>().toMediator<ActiveLatestScreenMediator>();
  mediatorMap->map<ActiveSortScreen>().toMediator<ActiveSortScreenMediator>();
  mediatorMap->map<ActiveListScreen>().toMediator<ActiveListScreenMediator>();
  mediatorMap->map<AddActivityScreen>().toMediator<AddActivityScreenMediator>();
}

// The command rows in mapping order, each a CommunityEvent type; they join as their commands are written.
void CommunityConfig::commands() {
  commandMap->map<CommunityEvent>(CommunityEvent::COMMUNITY_HOT_CATE_EVENT).toCommand<HotCateCommand>();
  commandMap->map<CommunityEvent>(CommunityEvent::HOTCATE_LIST_THREAD_EVENT).toCommand<HotCateListCommand>();
  // CommunityEvent types are divided among three configurations: COMMUNITY_LIST_THREAD_EVENT is in
  // GeneralConfig and MY_POST_EVENT in MyConfig. Look through all three before adding a row, since
  // no type is listed twice among them.
  commandMap->map<CommunityEvent>(CommunityEvent::COMMUNITY_HOT_THREAD_EVENT).toCommand<CommunityHotThreadCommand>();
  commandMap->map<CommunityEvent>(CommunityEvent::DRIVER_ACTIVITY_INDEX_EVENT).toCommand<DriverActivityCommand>();
  commandMap->map<CommunityEvent>(CommunityEvent::DRIVER_ACTIVITY_CATE_EVENT).toCommand<DriverActivityCateCommand>();
  commandMap->map<CommunityEvent>(CommunityEvent::ADD_ACTIVITY_EVENT).toCommand<AddActivityCommand>();
  commandMap->map<CommunityEvent>(CommunityEvent::MY_FAVPOST_EVENT).toCommand<MyFavPostCommand>();
  commandMap->map<CommunityEvent>(CommunityEvent::SEARCH_POST_EVENT).toCommand<SearchPostCommand>();
}

}  // namespace app
