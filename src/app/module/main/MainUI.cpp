/*
 * Builds the main view from a screen navigator and a bottom bar, and fills the navigator with
 * pairs of screen id and screen class, split into four groups. initialize makes the navigator and
 * registers the first group; the other three groups extend the same navigator, so they can be
 * added only after it exists. A request for a screen passes through showScreen to the navigator
 * with its data. All groups share one set of ids, so a screen's group decides when it becomes
 * available, not which tab may open it.
 */
#include "app/module/main/MainUI.h"

#include "app/core/AppConfig.h"
#include "app/core/Data.h"
#include "app/core/ScreenManager.h"
#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/BaseScreenNavigatorItem.h"
#include "app/module/app/ApplicationScreen.h"
#include "app/module/app/screen/breakrule/BreakRuleScreen.h"
#include "app/module/app/screen/driveAppointment/DriveAppointmentTabScreen.h"
#include "app/module/app/screen/maintainAppointment/MaintainAppointmentTabScreen.h"
#include "app/module/app/screen/album/PhotoTabScreen.h"
#include "app/module/app/screen/icar/LoveCarScreen.h"
#include "app/module/app/screen/icar/MyCarportScreen.h"
#include "app/module/app/screen/icar/MyIcarServiceScreen.h"
#include "app/module/app/screen/kcard/KCardScreen.h"
#include "app/module/app/screen/ridersPrivilege/RidersPrivilegeTabScreen.h"
#include "app/module/app/screen/kwiki/ClassifyWikiListScreen.h"
#include "app/module/app/screen/kwiki/ImgInfoScreen.h"
#include "app/module/app/screen/kwiki/KwikiDocScreen.h"
#include "app/module/app/screen/kwiki/WikiTabScreen.h"
#include "app/module/app/screen/icar/account/MyIcarAccountScreen.h"
#include "app/module/app/screen/hotline/HotLineScreen.h"
#include "app/module/app/screen/part/PartResultScreen.h"
#include "app/module/app/screen/part/PartSearchScreen.h"
#include "app/module/app/screen/serve/ServeDetailScreen.h"
#include "app/module/app/screen/serve/ServeGpsScreen.h"
#include "app/module/app/screen/serve/ServeStationScreen.h"
#include "app/module/interactive/ActiveListScreen.h"
#include "app/module/interactive/CloseAccountScreen.h"
#include "app/module/interactive/ShoppingCartScreen.h"
#include "app/module/interactive/AddActivityScreen.h"
#include "app/module/interactive/DriverBBSDetailScreen.h"
#include "app/module/interactive/DriverGroupContentScreen.h"
#include "app/module/interactive/InteractiveListScreen.h"
#include "app/module/interactive/InteractiveScreen.h"
#include "app/module/interactive/MallListScreen.h"
#include "app/module/interactive/ProductContentScreen.h"
#include "app/module/interactive/ReplyScreen.h"
#include "app/module/interactive/SearchPostListScreen.h"
#include "app/module/interactive/SearchPostScreen.h"
#include "app/module/my/AboutAppScreen.h"
#include "app/module/my/AccountScreen.h"
#include "app/module/my/MyCircleScreen.h"
#include "app/module/my/MyConcernScreen.h"
#include "app/module/my/MyFriendScreen.h"
#include "app/module/my/LoginScreen.h"
#include "app/module/my/MyScreen.h"
#include "app/module/my/screen/flow/MyFlowScreen.h"
#include "app/module/my/historyorder/HistoryOrderScreen.h"
#include "app/module/news/ActivityListScreen.h"
#include "app/module/news/MoreOfficialNewsScreen.h"
#include "app/module/news/NewsHomeScreen.h"
#include "app/module/news/NewsVideoDetailScreen.h"
#include "app/module/news/NewsVideoListScreen.h"
#include "app/utils/LocalStoreManager.h"
#include "platform/controls/FadeTransitionManager.h"

namespace app {

// The main UI comes from a replaceable factory, so it may be of another class. The cast then gives
// null, as it does when there is no main UI yet, and callers must check the result.
MainUI* MainUI::current() { return dynamic_cast<MainUI*>(UIManager::getInstance().mainUI()); }

// Hiding on a first start does not put off any work: the navigator, the first group of screens and
// the bar are made either way, so the view is complete by the time it is made visible.
void MainUI::initialize() {
  // On a first start the guide is shown and this waits, hidden, under it.
  if (LocalStoreManager::read(AppConfig::POINT, AppConfig::UID, AppConfig::MODULE, UIManager::FIRST_IN).isNullish())
    setVisible(false);
  // Must come before initScreenNavigator, because add uses navigator_ without a null check.
  navigator_ = std::make_shared<BaseScreenNavigator>();
  initScreenNavigator();
  platform::controls::FadeTransitionManager(*navigator_, kFadeSeconds);
  addChild(navigator_);
  // Only the bar's object is made here. Its place depends on its height and the viewport's, so
  // draw sets it.
  bottomBar_ = std::make_shared<BottomBar>();
  addChild(bottomBar_);
}

// Validates both children within its own pass instead of leaving them for later, so the bar has
// its final size when it is placed.
void MainUI::draw() {
  BaseControl::draw();
  navigator_->validate();
  bottomBar_->validate();
  // Keeps the bar's lower edge on the viewport's. The height read here is the one BottomBar::draw
  // sets, which is why the bar is validated first: with a viewport 1280 high and a bar of 100, y
  // becomes 1180.
  bottomBar_->setY(Data::getInstance().screenData.viewPort().height - bottomBar_->height());
}

// Passes the id on without checking that it is registered, so the group holding the screen must
// have been added before the call.
void MainUI::showScreen(std::string_view id, const platform::runtime::Value& data) {
  // A call made before initialize is dropped, not kept for later, and the caller gets no sign of
  // it.
  if (id.empty() || !navigator_) return;
  navigator_->showScreenWithData(id, data);
}

// Changes the bar's visibility only: the navigator is not resized, and draw goes on placing a
// hidden bar, so it is in position when shown again. Before initialize there is no bar and the
// flag is not remembered.
void MainUI::setBottomBarVisible(bool flag) {
  if (bottomBar_) bottomBar_->setVisible(flag);
}

// The one way into the navigator for all four groups. The id is copied into a string of its own,
// so the registration does not depend on the storage behind the view.
void MainUI::add(std::string_view id, const ScreenClass& screen) {
  navigator_->addScreen(std::string(id),
                        BaseScreenNavigatorItem(ScreenManager::getInstance().generateScreen(screen, false)));
}

// Each group lists the screens of its table whose classes the app has; a
// feature adds its own lines here as its screens land.

void MainUI::initScreenNavigator() {
  // These first four ids are the ones BottomBar's table puts in its items, and they are registered
  // during initialize so that every tab has its screen from the start. Changing or removing one
  // here needs the same change in that table.
  add(ScreenName::NEWS_HOME_SCREEN, ScreenClass::of<NewsHomeScreen>());
  add(ScreenName::INTERACTIVE_SCREEN, ScreenClass::of<InteractiveScreen>());
  add(ScreenName::APPLICATION_SCREEN, ScreenClass::of<ApplicationScreen>());
  add(ScreenName::MY_SCREEN, ScreenClass::of<MyScreen>());
  // This screen and the two after it have no tab, but belong to the first group so that they can
  // be opened before any later group is added.
  add(ScreenName::LOGIN_SCREEN, ScreenClass::of<LoginScreen>());
  add(ScreenName::MY_FLOW_SCREEN, ScreenClass::of<MyFlowScreen>());
  // The order-placed panel opens the history whether or not the "my" tab was ever shown.
  add(ScreenName::HISTORY_ORDER_SCREEN, ScreenClass::of<HistoryOrderScreen>());
}

// The news group: the screens of the forum, the driver groups and activities and the
// mall are registered with the news tab's, so that any tab can show them. The cart and
// checkout come with the cart. The sign-up form is always opened as a pop-up; its id is
// registered with the others all the same.
void MainUI::addNewsScreen() {
  add(ScreenName::MORE_NEWS_OFFICIAL_SCREEN, ScreenClass::of<MoreOfficialNewsScreen>());
  add(ScreenName::NEWS_VIDEO_DETAIL_SCREEN, ScreenClass::of<NewsVideoDetailScreen>());
  add(ScreenName::NEWS_VIDEO_LIST_SCREEN, ScreenClass::of<NewsVideoListScreen>());
  // Easily mixed up with DRIVER_ACTIVITY_LIST_SCREEN below: this id opens ActivityListScreen from
  // the news module, that one ActiveListScreen from the interactive module.
  add(ScreenName::ACTIVTY_LIST_SCREEN, ScreenClass::of<ActivityListScreen>());
  add(ScreenName::INTERACTIVE_LIST_SCREEN, ScreenClass::of<InteractiveListScreen>());
  add(ScreenName::BBS_DETAILS_SCREEN, ScreenClass::of<DriverBBSDetailScreen>());
  add(ScreenName::DRIVER_GROUP_CONTENT_SCREEN, ScreenClass::of<DriverGroupContentScreen>());
  add(ScreenName::DRIVER_ACTIVITY_LIST_SCREEN, ScreenClass::of<ActiveListScreen>());
  add(ScreenName::MALL_LIST_SCREEN, ScreenClass::of<MallListScreen>());
  add(ScreenName::PRODUCT_CONTENT_SCREEN, ScreenClass::of<ProductContentScreen>());
  add(ScreenName::SHOPPING_CART_SCREEN, ScreenClass::of<ShoppingCartScreen>());
  add(ScreenName::CLOSE_ACCOUNT_SCREEN, ScreenClass::of<CloseAccountScreen>());
  add(ScreenName::BBS_REPLY_SCREEN, ScreenClass::of<ReplyScreen>());
  add(ScreenName::ADD_ACTIVITY_SCREEN, ScreenClass::of<AddActivityScreen>());
  add(ScreenName::SEARCH_POST_SCREEN, ScreenClass::of<SearchPostScreen>());
  add(ScreenName::SEARCHPOST_LIST_SCREEN, ScreenClass::of<SearchPostListScreen>());
  // The product page and a group's page return to the member's favourites and groups, which
  // must exist before the "my" tab is first shown; making them installs the "my" configuration.
  add(ScreenName::MY_CONCERN_SCREEN, ScreenClass::of<MyConcernScreen>());
  add(ScreenName::MY_CIRCLE_SCREEN, ScreenClass::of<MyCircleScreen>());
}

// The favourites and groups screens are left out on purpose, since addNewsScreen registers them.
// Listing them here as well would register their ids twice once both groups are added.
void MainUI::addMyScreen() {
  add(ScreenName::ACCOUNT_SCREEN, ScreenClass::of<AccountScreen>());
  add(ScreenName::MY_FRIEND_SCREEN, ScreenClass::of<MyFriendScreen>());
  add(ScreenName::ABOUTAPP_SCREEN, ScreenClass::of<AboutAppScreen>());
}

// Holds every screen of the application module except ApplicationScreen itself, which is a tab's
// top screen and so belongs to the first group.
void MainUI::addApplicationScreen() {
  add(ScreenName::KCARD_SCREEN, ScreenClass::of<KCardScreen>());
  add(ScreenName::HOTLINE_SCREEN, ScreenClass::of<HotLineScreen>());
  add(ScreenName::DRIVEAPPOINTMENT_SCREEN, ScreenClass::of<DriveAppointmentTabScreen>());
  add(ScreenName::MAINTAINAPPOINTMENT_SCREEN, ScreenClass::of<MaintainAppointmentTabScreen>());
  add(ScreenName::PART_SCREEN, ScreenClass::of<PartSearchScreen>());
  add(ScreenName::PART_RESULT_SCREEN, ScreenClass::of<PartResultScreen>());
  add(ScreenName::BREAK_RULE_SEARCH_SCREEN, ScreenClass::of<BreakRuleScreen>());
  add(ScreenName::RIDERSPRIVILEGE_TAB_SCREEN, ScreenClass::of<RidersPrivilegeTabScreen>());
  add(ScreenName::PHOTO_TAB_SCREEN, ScreenClass::of<PhotoTabScreen>());
  add(ScreenName::WIKI_TAB_SCREEN, ScreenClass::of<WikiTabScreen>());
  add(ScreenName::KWIKI_DOC_SCREEN, ScreenClass::of<KwikiDocScreen>());
  add(ScreenName::KWIKI_IMGVIEW_SCREEN, ScreenClass::of<ImgInfoScreen>());
  add(ScreenName::CLASSIFYWIKI_LIST_SCREEN, ScreenClass::of<ClassifyWikiListScreen>());
  add(ScreenName::SERVE_STATION_SCREEN, ScreenClass::of<ServeStationScreen>());
  add(ScreenName::SERVE_STATICON_GPS_SCREEN, ScreenClass::of<ServeGpsScreen>());
  add(ScreenName::SERVE_STATICON_DETAIL_SCREEN, ScreenClass::of<ServeDetailScreen>());
  add(ScreenName::LOVE_CAR_SCREEN, ScreenClass::of<LoveCarScreen>());
  add(ScreenName::MY_CARPORT_SCREEN, ScreenClass::of<MyCarportScreen>());
  // Not the same as ACCOUNT_SCREEN, which addMyScreen ties to AccountScreen. The MY_ ids in this
  // group lead to classes of the application module, so they become available with this group and
  // not with the "my" one.
  add(ScreenName::MY_ACCOUNT_SCREEN, ScreenClass::of<MyIcarAccountScreen>());
  add(ScreenName::MY_CARSERVICE_SCREEN, ScreenClass::of<MyIcarServiceScreen>());
}

}  // namespace app
