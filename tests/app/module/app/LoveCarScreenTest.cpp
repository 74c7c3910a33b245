/*
 * Follows a member's cars through the car hub: the list fills the picker, the picked car's id goes
 * to AppModelLocator and into a car/info request, and the reply fills the consumption and cost
 * tiles. Further cases leave the hub by each of its exits and check that the end of a session
 * empties it. Request counts add up within a case, so they are compared as running totals.
 */
#include <gtest/gtest.h>

#include <string>

#include "AppTabFixture.h"
#include "app/expand/MyPickerList.h"
#include "app/module/app/screen/icar/LoveCarScreen.h"

namespace app::testing {
namespace {

using platform::runtime::Value;

class LoveCarScreenTest : public AppTabFixture {
 protected:
  // Null if the hub did not become the active screen. Callers assert this first, because picker()
  // and the later uses of hub() go through the pointer without a check.
  LoveCarScreen* openHub() {
    openApplicationTab();
    showScreen(ScreenName::LOVE_CAR_SCREEN);
    return hub();
  }
  LoveCarScreen* hub() const { return dynamic_cast<LoveCarScreen*>(mainUI()->navigator()->activeScreen().get()); }
  MyPickerList& picker() const { return *hub()->carPickerList(); }
  // Looks at requests in whatever state, so a picture that has already been delivered still counts
  // as asked for.
  bool pictureAsked(const std::string& path) const {
    for (const auto& sent : rt->http.requests())
      if (sent.request.url.find(path) != std::string::npos) return true;
    return false;
  }
  // Answers only requests still pending whose address contains the path. The time that passes
  // afterwards lets the loader take the picture and send for the next one.
  void answerPicture(const std::string& path) {
    for (const auto& sent : rt->http.requests())
      if (sent.state == platform::testing::FakeHttpClient::State::Pending && sent.request.url.find(path) != std::string::npos)
        rt->http.replyBytes(sent.id, kPicture);
    settle(100);
  }
  // The two cars of a member, as the car list answers them.
  void giveTwoCars() { giveCars({car(31, "S7 2.0T 四驱旗舰型", "attachment/car/s7-bg.jpg"), car(58, "K5 1.6L 舒适型", "attachment/car/k5-bg.jpg")}); }
};

TEST_F(LoveCarScreenTest, TheFirstCarIsPickedAndItsFiguresAskedFor) {
  ASSERT_NE(openHub(), nullptr);
  EXPECT_FALSE(mainUI()->bottomBar()->visible());
  // Index -1 means that no car is chosen. Until the list arrives the picker shows its prompt and
  // both tiles show their placeholders.
  EXPECT_EQ(picker().selectedIndex(), -1);
  EXPECT_EQ(picker().prompt(), "选择车辆");
  EXPECT_EQ(hub()->_oilLabel()->text(), LoveCarScreen::oilPlaceholder());
  EXPECT_EQ(hub()->_costLabel()->text(), LoveCarScreen::costPlaceholder());
  // The locator holds a weak reference, so it can reach the picker without keeping it alive.
  EXPECT_EQ(AppModelLocator::getInstance().myCarPlickList.lock(), hub()->carPickerList());
  EXPECT_TRUE(bodiesOf("car/info").empty()) << "no figures without a car";

  giveTwoCars();
  // Nobody picks here: the arrival of the list selects the first car, and that alone sets carid
  // and sends the first car/info.
  EXPECT_EQ(picker().selectedIndex(), 0);
  EXPECT_EQ(AppModelLocator::getInstance().carid, 31);
  ASSERT_EQ(bodiesOf("car/info").size(), 1u);
  EXPECT_EQ(bodiesOf("car/info").back().get("carid").toNumber(), 31);
  EXPECT_TRUE(pictureAsked("attachment/car/s7-bg.jpg"));
  // Pictures load one at a time: the next one goes out when this one has come.
  answerPicture("attachment/car/s7-bg.jpg");

  picker().setSelectedIndex(1);
  settle(100);
  EXPECT_EQ(AppModelLocator::getInstance().carid, 58);
  ASSERT_EQ(bodiesOf("car/info").size(), 2u);
  EXPECT_EQ(bodiesOf("car/info").back().get("carid").toNumber(), 58);
  EXPECT_TRUE(pictureAsked("attachment/car/k5-bg.jpg"));

  // Back with the same car still picked: no new figures.
  showScreen(ScreenName::APPLICATION_SCREEN);
  showScreen(ScreenName::LOVE_CAR_SCREEN);
  EXPECT_EQ(picker().selectedIndex(), 1);
  EXPECT_EQ(bodiesOf("car/info").size(), 2u);
}

TEST_F(LoveCarScreenTest, TheTilesShowTheFiguresOfTheAnswer) {
  ASSERT_NE(openHub(), nullptr);
  giveTwoCars();
  struct Case {
    const char* reply;
    std::string oil;
    std::string cost;
  };
  const Case cases[] = {
      // An empty consumption shows 0; figures in their shortest form.
      {R"({"array":{"sumoilavg":"","myoilavgper":12.5,"alltotalsum":35620,"mysumper":40}})",
       "爱车平均油耗\n<font size='20'>百公里平均油耗(升)</font> 0<font size='20'>\n油耗低于</font> 12.5% <font size='20'>的车主</font>",
       "爱车上花费\n<font size='20'>累计花费(元)</font> 35620<font size='20'>\n花费高于</font> 40% <font size='20'>的车主</font>"},
      // The server's text cannot add markup to the tile.
      {R"({"array":{"sumoilavg":"<b>7.8</b>","myoilavgper":66,"alltotalsum":1200.75,"mysumper":8}})",
       "爱车平均油耗\n<font size='20'>百公里平均油耗(升)</font> &lt;b&gt;7.8&lt;/b&gt;<font size='20'>\n油耗低于</font> 66% <font "
       "size='20'>的车主</font>",
       "爱车上花费\n<font size='20'>累计花费(元)</font> 1200.75<font size='20'>\n花费高于</font> 8% <font "
       "size='20'>的车主</font>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    // Figures are asked for when the choice changes, so each round moves to the other car. The
    // list leaves index 0 selected: the first round picks 1 and the second returns to 0.
    picker().setSelectedIndex(picker().selectedIndex() == 0 ? 1 : 0);
    settle(100);
    ASSERT_TRUE(answer("car/info", c.reply));
    EXPECT_EQ(hub()->_oilLabel()->text(), c.oil);
    EXPECT_EQ(hub()->_costLabel()->text(), c.cost);
  }
  // A failure or an answer without figures leaves the tiles as they are.
  const std::string shown = hub()->_oilLabel()->text();
  // Selecting 1 below must be a real change, or no request would be waiting for the error reply.
  ASSERT_EQ(picker().selectedIndex(), 0);
  picker().setSelectedIndex(1);
  settle(100);
  ASSERT_TRUE(answer("car/info", R"({"error":{"Msg":"车辆不存在"}})"));
  picker().setSelectedIndex(0);
  settle(100);
  ASSERT_TRUE(answer("car/info", R"({"array":[]})"));
  EXPECT_EQ(hub()->_oilLabel()->text(), shown);
}

TEST_F(LoveCarScreenTest, BackHomeAndTheBackKeyReturnToTheApplicationTab) {
  // Way 0 is the back button on the screen, 1 the home button and 2 the device's back key. All
  // three must end on the application tab.
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    ASSERT_NE(openHub(), nullptr);
    if (way == 0) trigger(*hub()->backButton());
    if (way == 1) trigger(*hub()->homeButton());
    if (way == 2) {
      EXPECT_TRUE(pressBack());
    }
    settle();
    EXPECT_EQ(shownId(), "APPLICATION_SCREEN");
  }
  // The hub's buttons lead to the garage, the cost book and the service history, by their ids.
  const char* ids[] = {"MY_CARPORT_SCREEN", "MY_ACCOUNT_SCREEN", "MY_ACCOUNT_SCREEN", "MY_CARSERVICE_SCREEN"};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(ids[i]);
    // Each tap leaves the hub, so it is opened again for every button.
    ASSERT_NE(openHub(), nullptr);
    ASSERT_EQ(hub()->hubButtons().size(), 4u);
    lines.clear();
    trigger(*hub()->hubButtons()[i]);
    settle();
    EXPECT_EQ(shownId(), ids[i]);
  }
}

TEST_F(LoveCarScreenTest, AnotherMemberFindsNothingOfTheCarsBefore) {
  ASSERT_NE(openHub(), nullptr);
  giveTwoCars();
  ASSERT_TRUE(answer("car/info", R"({"array":{"sumoilavg":"8.1","myoilavgper":30,"alltotalsum":900,"mysumper":20}})"));
  showScreen(ScreenName::APPLICATION_SCREEN);

  // The session ends while the hub is out of sight, so the checks below show what the next opening
  // makes of it: no choice, placeholder text and carid 0.
  Data::getInstance().endSession();
  showScreen(ScreenName::LOVE_CAR_SCREEN);
  EXPECT_EQ(picker().selectedIndex(), -1);
  // Passes for a picker without a data provider as well as for one with an empty provider.
  EXPECT_FALSE(picker().dataProvider() && !picker().dataProvider()->isEmpty());
  EXPECT_EQ(hub()->_oilLabel()->text(), LoveCarScreen::oilPlaceholder());
  EXPECT_EQ(AppModelLocator::getInstance().carid, 0);
}

}  // namespace
}  // namespace app::testing
