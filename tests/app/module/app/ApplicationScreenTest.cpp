/*
 * Drives the application tab in the running app and checks what it shows, what it requests and
 * where its buttons lead. A test opens the tab, acts through a button, a dispatched event or a
 * canned answer, lets time pass with settle, then reads the active screen, the recorded requests
 * or a locator. The screen object survives leaving the tab, so a later visit within a test meets
 * the state an earlier one left. tab() and banner() look at whatever screen is active at that
 * moment, so a test must be back on the tab before it uses them again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppTabFixture.h"
#include "app/core/MainConfigManager.h"
#include "app/core/WebPageManager.h"
#include "app/core/mainconfig/ApplicationConfig.h"
#include "app/device/NativeServiceConfig.h"
#include "app/event/CarEvent.h"
#include "app/expand/Alert.h"
#include "app/expand/BaseList.h"
#include "app/module/app/AppHotspotSprite.h"
#include "app/module/app/mediator/ServeStationModelLocator.h"
#include "app/module/news/NewsVideoListScreen.h"
#include "app/utils/MvcEventDispatcher.h"
#include "platform/controls/PageIndicator.h"

namespace app::testing {
namespace {

using Feature = ApplicationScreen::Feature;
using platform::runtime::Value;

// Three adverts mean three banner pages with indexes 0 to 2, which the paging checks below count
// on.
constexpr const char* kThreeAdverts =
    R"({"array":[{"imgurl":"attachment/adv/a.jpg","name":"预约保养"},{"imgurl":"attachment/adv/b.jpg","name":"K卡"},)"
    R"({"imgurl":"attachment/adv/c.jpg","name":"推荐购车"}]})";

class ApplicationScreenTest : public AppTabFixture {
 protected:
  // Needs the application tab to be active, because tab() is null on any other kind of screen. The
  // ASSERT leaves this helper alone, so after a missing button the calling test still runs on to
  // its own checks.
  void tapFeature(Feature f) {
    auto button = tab()->button(f);
    ASSERT_NE(button, nullptr);
    trigger(*button);
    settle();
  }
  // The cast yields null for another kind of screen. The result is looked up at each use because
  // the buttons change the active screen.
  ApplicationScreen* tab() const { return dynamic_cast<ApplicationScreen*>(mainUI()->navigator()->activeScreen().get()); }
  const AppHotspotSprite& banner() const { return *tab()->appHotspotSprite(); }
};

TEST_F(ApplicationScreenTest, TheFirstShowInstallsTheModuleOnceForTheRun) {
  startOnNewsHome();
  auto& configs = MainConfigManager::getInstance();
  // Neither the configuration nor a screen it registers may exist yet; otherwise the same two
  // checks after the first show would prove nothing about that show.
  EXPECT_FALSE(configs.isInstalled(typeid(ApplicationConfig)));
  EXPECT_FALSE(mainUI()->navigator()->hasScreen(std::string(ScreenName::LOVE_CAR_SCREEN)));

  ApplicationScreen* first = openApplicationTab();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(configs.isInstalled(typeid(ApplicationConfig)));
  EXPECT_TRUE(mainUI()->navigator()->hasScreen(std::string(ScreenName::LOVE_CAR_SCREEN)));
  EXPECT_TRUE(mainUI()->bottomBar()->visible());

  showScreen(ScreenName::NEWS_HOME_SCREEN);
  EXPECT_EQ(openApplicationTab(), first) << "the screen is kept for the run";
  // Installed twice, the module would send each of its requests twice.
  const auto before = bodiesOf("car/info").size();
  // The difference from the earlier count isolates this one dispatch: one set of listeners adds 1,
  // a second set would add 2.
  MvcEventDispatcher::dispatch(std::make_shared<CarEvent>(CarEvent::CAR_INFO_EVENT, Value::object({{"carid", Value(3)}})));
  EXPECT_EQ(bodiesOf("car/info").size(), before + 1);
}

TEST_F(ApplicationScreenTest, EachVisitAsksForTheAdvertsAndTheBannerPagesThroughThem) {
  startOnNewsHome();
  // Both indexes start off zero, so finding them at 0 after the tab opens shows that opening it
  // reset them.
  InteractiveModelLocator::getInstance().interactiveVO->backIndex = 2;
  InteractiveModelLocator::getInstance().interactiveVO->backIndex1 = 1;
  ASSERT_NE(openApplicationTab(), nullptr);
  EXPECT_EQ(InteractiveModelLocator::getInstance().interactiveVO->backIndex, 0);
  EXPECT_EQ(InteractiveModelLocator::getInstance().interactiveVO->backIndex1, 0);
  ASSERT_FALSE(bodiesOf("general/appadv").empty());
  EXPECT_EQ(bodiesOf("general/appadv").back().get("cate").toNumber(), 1);
  EXPECT_EQ(banner().pageIndicator()->pageCount(), 1) << "one symbol before any advert";

  ASSERT_TRUE(answer("general/appadv", kThreeAdverts));
  const auto& list = *banner().homeImageList();
  ASSERT_TRUE(list.dataProvider());
  EXPECT_EQ(list.dataProvider()->length(), 3);
  EXPECT_EQ(banner().pageIndicator()->pageCount(), 3);
  EXPECT_EQ(banner().pageIndicator()->selectedIndex(), 0);

  // A swipe to the second picture moves the indicator; a tap on the indicator moves the pictures.
  banner().homeImageList()->scrollToPageIndex(1, 0, 0);
  settle(300);
  EXPECT_EQ(banner().pageIndicator()->selectedIndex(), 1);
  // The link has to work both ways, so this step starts from the indicator where the last one
  // started from the pictures. Pages count from 0, which makes 2 the last of the three adverts.
  banner().pageIndicator()->setSelectedIndex(2);
  settle(600);
  EXPECT_EQ(banner().homeImageList()->horizontalPageIndex(), 2);

  // The next visit asks again; until the answer the banner keeps its adverts, and a failure keeps them too.
  showScreen(ScreenName::NEWS_HOME_SCREEN);
  // Counted after leaving and before returning, so any increase belongs to the new visit.
  const auto asked = bodiesOf("general/appadv").size();
  openApplicationTab();
  EXPECT_GT(bodiesOf("general/appadv").size(), asked);
  EXPECT_EQ(banner().homeImageList()->dataProvider()->length(), 3);
  ASSERT_TRUE(answer("general/appadv", R"({"error":{"Msg":"服务器忙"}})"));
  EXPECT_EQ(banner().homeImageList()->dataProvider()->length(), 3);

  showScreen(ScreenName::NEWS_HOME_SCREEN);
  openApplicationTab();
  // An empty array is a valid answer, unlike the error above: it replaces the three adverts with
  // none, and the list keeps a collection of length 0 instead of having none at all.
  ASSERT_TRUE(answer("general/appadv", R"({"array":[]})"));
  ASSERT_TRUE(banner().homeImageList()->dataProvider());
  EXPECT_EQ(banner().homeImageList()->dataProvider()->length(), 0);
}

TEST_F(ApplicationScreenTest, TwelveButtonsStandInTheirGridUnderTwoCaptions) {
  auto* screen = openApplicationTab();
  ASSERT_NE(screen, nullptr);
  // In the order of featureButtons(): the first ten fill two rows of five under the upper caption,
  // the last two stand under the lower one.
  const std::vector<std::string> captions{"我的爱车", "K卡会员", "推荐购车", "经销商", "服务站", "预约保养",
                                          "配件查询", "违章查询", "爱车课堂", "行车助手", "云相册", "服务热线"};
  const auto& buttons = screen->featureButtons();
  ASSERT_EQ(buttons.size(), captions.size());
  // (640 - 24 - 4) / 5, cut to a whole number; columns one pixel apart from x 14.
  const double width = 122;
  // Heights are measured from the captions, so the checks hold wherever the captions themselves
  // are placed.
  const double vip = screen->vipText()->y();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(captions[i]);
    EXPECT_EQ(buttons[i]->label(), captions[i]);
    EXPECT_EQ(buttons[i]->styleName(), MyTheme::GROUP_BTN);
    EXPECT_DOUBLE_EQ(buttons[i]->width(), width);
    EXPECT_DOUBLE_EQ(buttons[i]->height(), 158);
    // The last two buttons start a new grid, so ten is taken off before the column is worked out.
    // Button 7 is in column 2 at x 14 + 2 * 123 = 260; button 11 becomes 1, in column 1 at x 137.
    const std::size_t column = (i < 10 ? i : i - 10) % 5;
    EXPECT_DOUBLE_EQ(buttons[i]->x(), 14 + double(column) * (width + 1));
  }
  EXPECT_DOUBLE_EQ(buttons[0]->y(), vip + 70);
  // The extra pixel is the gap between rows. The lower caption follows the second row without one,
  // and its own button stands 70 below it, as under the upper caption.
  EXPECT_DOUBLE_EQ(buttons[5]->y(), buttons[0]->y() + 158 + 1);
  EXPECT_DOUBLE_EQ(screen->dayText()->y(), buttons[5]->y() + 158);
  EXPECT_DOUBLE_EQ(buttons[10]->y(), screen->dayText()->y() + 70);
  EXPECT_EQ(screen->vipText()->text(), "车主专享");
  EXPECT_EQ(screen->dayText()->text(), "日常工具");
  // Under the banner, down to the bottom bar.
  EXPECT_DOUBLE_EQ(screen->scroller()->y(), 77 + 270);
  // Of the 1136 pixels, 77 + 270 = 347 lie above the scroller and 100 below it, which leaves 689.
  EXPECT_DOUBLE_EQ(screen->scroller()->height(), 1136 - 77 - 270 - 100);
}

TEST_F(ApplicationScreenTest, EachButtonLeadsToItsFeature) {
  ASSERT_NE(openApplicationTab(), nullptr);

  // The album button opens the albums, without a login check.
  tapFeature(Feature::xc);
  EXPECT_EQ(shownId(), "PHOTO_TAB_SCREEN");
  showScreen(ScreenName::APPLICATION_SCREEN);
  // The referral campaign, shown without a login test.
  tapFeature(Feature::pdl);
  EXPECT_EQ(shownId(), "RIDERSPRIVILEGE_TAB_SCREEN");
  showScreen(ScreenName::APPLICATION_SCREEN);

  // The finder's mode is set before the finder is asked for.
  auto& finder = ServeStationModelLocator::getInstance();
  // Both buttons open the same screen, so the flag is what tells them apart. It is first set to
  // the opposite value; without that, a button that never touched it could pass on a leftover.
  for (const auto& [feature, dealer] : {std::pair{Feature::jxs, true}, std::pair{Feature::fwz, false}}) {
    finder.isDealer = !dealer;
    lines.clear();
    tapFeature(feature);
    EXPECT_EQ(finder.isDealer, dealer);
    EXPECT_EQ(shownId(), "SERVE_STATION_SCREEN");
    showScreen(ScreenName::APPLICATION_SCREEN);
  }
  for (const auto& [feature, id] : {std::pair{Feature::bj, "PART_SCREEN"}, std::pair{Feature::rx, "HOTLINE_SCREEN"}}) {
    tapFeature(feature);
    EXPECT_EQ(shownId(), id);
    showScreen(ScreenName::APPLICATION_SCREEN);
  }

  // This button opens a panel over the tab instead of another screen. Hiding the panel is
  // therefore enough to go on to the next button, with no return to the tab.
  tapFeature(Feature::wz);
  ASSERT_NE(WebPageManager::getInstance().webPagePanel(), nullptr);
  EXPECT_EQ(WebPageManager::getInstance().webPagePanel()->url(), ApplicationScreen::violationLookupUrl);
  WebPageManager::getInstance().hidePanel();
  settle();

  // The care classroom: the news videos of category 4, whose back returns here.
  tapFeature(Feature::jq);
  EXPECT_EQ(shownId(), "NEWS_VIDEO_LIST_SCREEN");
  // back() on the video list leads here because of this value, so it has to be set by the time the
  // list is left.
  EXPECT_EQ(NewsModelLocator::getInstance().newsBack, NewsModelLocator::BACK_CARE_CLASSROOM);
  auto* videos = dynamic_cast<NewsVideoListScreen*>(mainUI()->navigator()->activeScreen().get());
  ASSERT_NE(videos, nullptr);
  EXPECT_EQ(videos->data().get("catid").toNumber(), 4);
  videos->back();
  settle();
  EXPECT_EQ(shownId(), "APPLICATION_SCREEN");

  // The maintenance booking.
  tapFeature(Feature::wx);
  EXPECT_EQ(shownId(), "MAINTAINAPPOINTMENT_SCREEN");
  UIManager::getInstance().showScreen(ScreenName::APPLICATION_SCREEN);
  settle();

  // The membership card.
  tapFeature(Feature::kk);
  EXPECT_EQ(shownId(), "KCARD_SCREEN");
  UIManager::getInstance().showScreen(ScreenName::APPLICATION_SCREEN);
  settle();

  tapFeature(Feature::acb);
  EXPECT_EQ(shownId(), "LOVE_CAR_SCREEN");
}

// Takes one button through three states in order: logged out, logged in without a car body number,
// and logged in with one. The counter must stay at 0 until the last of them.
TEST_F(ApplicationScreenTest, OnlyTheCompanionAppButtonTestsTheMember) {
  ASSERT_NE(openApplicationTab(), nullptr);
  int asked = 0;
  // The listener counts into a local by reference, so it must not run after the test returns. The
  // handle is declared after the counter and so goes out of scope before it.
  auto sub = MvcEventDispatcher::getInstance(NativeServiceConfig::APP_MAIN)
                 ->addEventListener(NativeServiceConfig::CAN_OPEN_URL, [&](platform::display::Event&) { ++asked; });

  tapFeature(Feature::dbk);
  EXPECT_TRUE(loginPanelUp()) << "logged out: the login panel";
  // The instance may not have been created yet, so it is tested before it is dereferenced.
  EXPECT_FALSE(Alert::instance() && GamePopUpManager::isPopUp(Alert::instance().get()));
  EXPECT_EQ(asked, 0);
  closeLoginPanel();

  store().setRoleVO(member(10086, "kavlo_demo"));
  tapFeature(Feature::dbk);
  ASSERT_TRUE(Alert::instance() && GamePopUpManager::isPopUp(Alert::instance().get())) << "no car body number";
  EXPECT_EQ(Alert::instance()->text(), "此功能仅对车主开放\n 请绑定爱车");
  EXPECT_EQ(asked, 0);
  // The alert is closed through its own event and given time to go, so that the next press starts
  // without it.
  Alert::instance()->dispatchEventWith(platform::display::Event::CLOSE);
  settle(300);

  auto owner = member(10086, "kavlo_demo");
  // The body number is the one difference from the member before, so the first count of 1 comes
  // from it.
  owner->carvin = "LSVAB2188E2107734";
  store().setRoleVO(owner);
  tapFeature(Feature::dbk);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(loginPanelUp());
}

}  // namespace
}  // namespace app::testing
