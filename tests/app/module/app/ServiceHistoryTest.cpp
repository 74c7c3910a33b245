/*
 * Tests the service history of a member's cars: which request the two pickers lead to, how the
 * reply fills the list, and how a tapped order opens in a detail panel. The arrival of the car
 * list sends the first history request; after that each change of a picker sends another,
 * combining its own new value with the other picker's current one. The fixture stores the table of
 * periods before a screen is shown, and canned replies play the server.
 */
#include <gtest/gtest.h>

#include "GarageFixture.h"
#include "app/model/general/KStaticVO.h"
#include "app/module/app/view/icar/CarServiceInforPanel.h"
#include "app/module/app/view/icar/MyCarServiceItemRenderer.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/TabContentSprite.h"
#include "app/expand/TabTextSprit.h"
#include "app/expand/TopHeader.h"
#include "platform/controls/Button.h"

namespace app::testing {
namespace {

using platform::runtime::Value;

constexpr const char* kTwoCars =
    R"({"array":[{"carid":301,"subtypename":"Kavlo S7 旗舰型","ison":1},{"carid":302,"subtypename":"Kavlo S3 舒适型","ison":0}]})";
// One amount has a fraction and one has none; they are shown as 468.5 and 1260, without padding.
constexpr const char* kOrders =
    R"({"array":[{"serviceid":880231,"sosumamt":468.5,"servicename":"上海浦东Kavlo授权服务站","sofaultdesc":"常规保养：更换机油、机油滤清器。"},
                 {"serviceid":871905,"sosumamt":1260,"servicename":"上海闵行Kavlo授权服务站","sofaultdesc":"更换前刹车片。"}]})";

class ServiceHistory : public GarageFixture {
 protected:
  void SetUp() override {
    GarageFixture::SetUp();
    // The keys 1, 2 and 4 skip a number, so a test can tell a period's key from its position in
    // the picker.
    store().setKStaticVO(KStaticVO::getInstanceByObject(Value::parse(
        R"({"datezonearr":[{"key":1,"name":"最近一个月"},{"key":2,"name":"最近三个月"},{"key":4,"name":"最近一年"}]})")));
  }
  // Shows the history after another screen, as a member arrives at it.
  MyIcarServiceScreen* visit() {
    showScreen(ScreenName::NEWS_HOME_SCREEN);
    showScreen(ScreenName::MY_CARSERVICE_SCREEN);
    return history();
  }
  // Gives a default Value when nothing was sent, since back() on an empty vector is undefined.
  Value lastHistoryRequest() const {
    const auto sent = sentOf("car/servicehistory");
    return sent.empty() ? Value() : sent.back();
  }
};

TEST_F(ServiceHistory, TheFirstCarAndAllRecordsAreAskedForWhenTheCarsArrive) {
  auto* page = visit();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(sentOf("car/lists").size(), 1u);
  // Filling the period picker asks for nothing.
  EXPECT_TRUE(sentOf("car/servicehistory").empty());
  EXPECT_EQ(entries(*page->serviceTimeList()),
            (std::vector<std::string>{"所有记录", "最近一个月", "最近三个月", "最近一年"}));
  ASSERT_TRUE(answer("car/lists", kTwoCars));
  ASSERT_EQ(sentOf("car/servicehistory").size(), 1u);
  EXPECT_EQ(lastHistoryRequest().get("carid").toInt32(), 301);
  // The first picker entry means all records and is sent as 0; it is not in the stored table.
  EXPECT_EQ(lastHistoryRequest().get("datezone").toInt32(), 0);
}

TEST_F(ServiceHistory, EachPickerAsksWithTheOthersChoice) {
  auto* page = visit();
  ASSERT_TRUE(answer("car/lists", kTwoCars));
  page->serviceTimeList()->setSelectedIndex(2);
  EXPECT_EQ(lastHistoryRequest().get("carid").toInt32(), 301);
  EXPECT_EQ(lastHistoryRequest().get("datezone").toInt32(), 2);
  page->carPickerList()->setSelectedIndex(1);
  EXPECT_EQ(lastHistoryRequest().get("carid").toInt32(), 302);
  EXPECT_EQ(lastHistoryRequest().get("datezone").toInt32(), 2);

  // Back again: the period list is made anew once, and the car on show is still the one asked for.
  visit();
  page = visit();
  ASSERT_TRUE(answer("car/lists", kTwoCars));
  // All records plus the three stored periods; a list appended to on each visit would be longer.
  EXPECT_EQ(entries(*page->serviceTimeList()).size(), 4u);
  page->serviceTimeList()->setSelectedIndex(3);
  // Position 3 holds the key 4, and it is the key that is sent.
  EXPECT_EQ(lastHistoryRequest().get("carid").toInt32(), 302);
  EXPECT_EQ(lastHistoryRequest().get("datezone").toInt32(), 4);
}

TEST_F(ServiceHistory, WithoutACarAPeriodAsksForCarZero) {
  auto* page = visit();
  // The car list has not been answered, so there is no car to name and 0 goes out in its place.
  page->serviceTimeList()->setSelectedIndex(1);
  EXPECT_EQ(lastHistoryRequest().get("carid").toInt32(), 0);
  EXPECT_EQ(lastHistoryRequest().get("datezone").toInt32(), 1);
}

TEST_F(ServiceHistory, OrdersFillTheListAndATapOpensTheirDetail) {
  auto* page = visit();
  ASSERT_TRUE(answer("car/lists", kTwoCars));
  ASSERT_TRUE(answer("car/servicehistory", kOrders));
  settle();
  const auto rows = rowsOf<MyCarServiceItemRenderer>(*page->orderList());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->idLabel()->text(), "维修ID880231");
  EXPECT_EQ(rows[0]->amountLabel()->text(), "<font  color='#ff0000'>468.5元</font>");
  EXPECT_EQ(rows[1]->stationLabel()->text(), "上海闵行Kavlo授权服务站");
  // The page grows with its orders, so that the whole history scrolls as one.
  EXPECT_EQ(page->orderList()->height(), 2 * MyCarServiceItemRenderer::kRowHeight);

  page->orderList()->setSelectedIndex(1);
  settle();
  const auto& panel = CarServiceInforPanel::instance();
  ASSERT_TRUE(isOpen(panel.get()));
  ASSERT_NE(panel->header(), nullptr);
  EXPECT_EQ(panel->header()->title(), "订单详情");
  // validate() comes before the rows are read, so that the form shows the tapped order.
  panel->validate();
  std::vector<std::string> shown;
  for (const auto& row : panel->form()->rows()) shown.push_back(row->tabContentSprite()->contentText()->text());
  EXPECT_EQ(shown, (std::vector<std::string>{"871905", "<font color='#ff0000' >1260元</font>", "上海闵行Kavlo授权服务站",
                                             "更换前刹车片。"}));
  EXPECT_EQ(panel->confirmBtn()->label(), "确认");
  tapOn(*panel->confirmBtn());
  settle();
  EXPECT_FALSE(isOpen(panel.get()));
  // Closing by the button also drops the order, so the shared panel keeps none between openings.
  EXPECT_EQ(panel->order(), nullptr);
}

TEST_F(ServiceHistory, AnAnswerWithoutOrdersShowsTheNoRecordLabel) {
  auto* page = visit();
  ASSERT_TRUE(answer("car/lists", kTwoCars));
  ASSERT_TRUE(answer("car/servicehistory", R"({"array":[]})"));
  settle();
  const auto& label = page->orderList()->noRecordLabel();
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->visible());
  EXPECT_EQ(label->text(), language("10000225"));
}

TEST_F(ServiceHistory, BackAndHomeLeadToTheHub) {
  standIn(ScreenName::LOVE_CAR_SCREEN);
  // The first round leaves by the back key, the second by the home button; both have to end at the
  // same screen.
  for (int way = 0; way < 2; ++way) {
    auto* page = visit();
    // The busy indicator holds the screen until the car list has come.
    ASSERT_TRUE(answer("car/lists", kTwoCars));
    if (way == 0) {
      backKey();
    } else {
      tapOn(*page->homeBtn());
    }
    settle();
    EXPECT_EQ(shownId(), ScreenName::LOVE_CAR_SCREEN) << way;
  }
}

}  // namespace
}  // namespace app::testing
