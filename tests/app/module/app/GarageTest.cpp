/*
 * Drives the garage screen against a fake server and reads back the rows, the store and the shown
 * screen ids. A typical test shows the screen or dispatches a car list event, answers the waiting
 * car/lists request with JSON, lets the app settle and then looks at the result. A good reply
 * fills the store's car list, the dictionary in AppModelLocator and the rows, while an error reply
 * turns the garage to its add-car tab. Replies are given by hand, so a test can also look at the
 * time before one arrives.
 */
#include <gtest/gtest.h>

#include <span>

#include "GarageFixture.h"
#include "app/event/CarEvent.h"
#include "app/themes/AssetsManager.h"
#include "app/utils/MvcEventDispatcher.h"

namespace app::testing {
namespace {

using platform::runtime::Value;

class Garage : public GarageFixture {
 protected:
  // Opens the garage's car list and answers its car list.
  std::vector<MycarListItemRenderer*> openWithCars(const std::string& reply = threeCars()) {
    // Shown without data the garage opens on its car list tab, which carListTab() needs below to
    // find the list.
    showScreen(ScreenName::MY_CARPORT_SCREEN);
    EXPECT_TRUE(answer("car/lists", reply));
    settle();
    return rowsOf<MycarListItemRenderer>(*carListTab()->list());
  }
  // The mark is judged by its texture: a row counts as the usual car when its mark shows the same
  // texture as the "on" icon.
  static bool markOn(const MycarListItemRenderer& row) {
    return row.mark()->texture() == AssetsManager::getInstance().getTexture("mainIcon", "mainCarIcon-on");
  }
};

// The number 1 alone among these values opens the add-car tab. 1.5 is there to show that the value
// isn't cut down to 1 first.
TEST_F(Garage, TheScreenDataPicksTheTabAtEachShow) {
  const struct {
    Value data;
    std::string_view tab;
  } cases[] = {{Value::null(), ScreenName::MY_CARPORT_CAR_SCREEN},
               {Value(1), ScreenName::ADD_ICAR_SCREEN},
               {Value(0), ScreenName::MY_CARPORT_CAR_SCREEN},
               {Value(1.5), ScreenName::MY_CARPORT_CAR_SCREEN},
               {Value(7), ScreenName::MY_CARPORT_CAR_SCREEN}};
  for (const auto& c : cases) {
    // Going to another screen first makes the next call a new show of the garage, so its data is
    // read again for this case.
    showScreen(ScreenName::NEWS_HOME_SCREEN);
    showScreen(ScreenName::MY_CARPORT_SCREEN, c.data);
    ASSERT_NE(garage(), nullptr);
    EXPECT_EQ(garageTab(), c.tab) << c.data.toString();
  }
}

TEST_F(Garage, EachCarShowsItsPlaceItsFiguresAndTheUsualMark) {
  const auto rows = openWithCars();
  const auto lists = sentOf("car/lists");
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_FALSE(lists[0].has("back"));
  ASSERT_EQ(rows.size(), 3u);
  // The place is the row's index plus one: the row at index 1 reads 2.
  EXPECT_NE(rows[1]->titleLabel()->text().find("<b>2</b></font>部Kavlo车"), std::string::npos);
  EXPECT_NE(rows[1]->titleLabel()->text().find("Kavlo·S3 2014款 1.5L 自动舒适型"), std::string::npos);
  EXPECT_NE(rows[1]->detailsLabel()->text().find("沪A7K821"), std::string::npos);
  EXPECT_EQ(rows[1]->loadUrl(), "attachment/car/s7.jpg");
  EXPECT_TRUE(markOn(*rows[0]));
  EXPECT_FALSE(markOn(*rows[1]));
  // The dictionary of cars is made by the first answer.
  const auto& dict = AppModelLocator::getInstance().carDict();
  ASSERT_NE(dict, nullptr);
  EXPECT_EQ(dict->size(), 3u);
  // The dictionary is keyed by carid. Car 503 is the third one made, i = 2, so its name ends in 7
  // - 2 * 2 = 3.
  EXPECT_EQ(dict->get(Value(503))->subtypename, "Kavlo S3");
}

TEST_F(Garage, TappingACarMakesItTheUsualCar) {
  openWithCars();
  // Selecting a row stands for the tap; index 1 is the car with carid 502, which the request must
  // name.
  carListTab()->list()->setSelectedIndex(1);
  settle(100);
  const auto sets = sentOf("car/set");
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(sets[0].get("carid").toInt32(), 502);

  ASSERT_TRUE(answer("car/set", threeCars(502)));
  EXPECT_EQ(notice(), "已设置成常用爱车");
  settle();
  // The rows are collected again because the set answer brings a whole new car list, in which only
  // 502 has ison 1.
  const auto rows = rowsOf<MycarListItemRenderer>(*carListTab()->list());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_FALSE(markOn(*rows[0]));
  EXPECT_TRUE(markOn(*rows[1]));
  EXPECT_EQ(store().carList()->at(1)->ison, 1);
  // The set answer leaves the dictionary of the last car list alone.
  EXPECT_EQ(AppModelLocator::getInstance().carDict()->get(Value(501))->ison, 1);
}

TEST_F(Garage, BackLeadsToTheHubOnceACarListHasArrived) {
  // Back needs a registered screen to go to, so both targets get a plain one before the garage is
  // shown.
  standIn(ScreenName::APPLICATION_SCREEN);
  standIn(ScreenName::LOVE_CAR_SCREEN);
  showScreen(ScreenName::MY_CARPORT_SCREEN);
  ASSERT_EQ(store().carList(), nullptr);
  garage()->dispatchBackHandler();
  settle();
  EXPECT_EQ(shownId(), ScreenName::APPLICATION_SCREEN);

  // An empty garage empties the list, without the no-record label, and counts as an arrived list.
  openWithCars(R"({"array":[]})");
  // An empty array leaves the list with no data provider at all, not with an empty collection.
  EXPECT_EQ(carListTab()->list()->dataProvider(), nullptr);
  const auto& label = carListTab()->list()->noRecordLabel();
  EXPECT_TRUE(!label || !label->visible());
  garage()->dispatchBackHandler();
  settle();
  EXPECT_EQ(shownId(), ScreenName::LOVE_CAR_SCREEN);
}

TEST_F(Garage, AFailedCarListOnTheGarageSwitchesItToTheAddCarForm) {
  showScreen(ScreenName::MY_CARPORT_SCREEN);
  ASSERT_EQ(garageTab(), ScreenName::MY_CARPORT_CAR_SCREEN);
  ASSERT_TRUE(answer("car/lists", R"({"error":{"Msg":"您的车库中还没有车辆"}})"));
  settle();
  EXPECT_EQ(shownId(), ScreenName::MY_CARPORT_SCREEN);
  EXPECT_EQ(garageTab(), ScreenName::ADD_ICAR_SCREEN);
  // The notice is the app's own text for this case, not the Msg from the reply.
  EXPECT_EQ(notice(), language("10000230"));
  EXPECT_EQ(store().carList(), nullptr);
  // The tab stays through later layout passes.
  garage()->invalidate();
  settle();
  EXPECT_EQ(garageTab(), ScreenName::ADD_ICAR_SCREEN);
}

TEST_F(Garage, AFailedCarListElsewhereOpensTheGarageOnTheAddCarForm) {
  // As the hub or the service history ask, while another screen is on show.
  MvcEventDispatcher::dispatch(std::make_shared<CarEvent>(CarEvent::LISTS_EVENT));
  settle(100);
  ASSERT_TRUE(answer("car/lists", R"({"error":{"Msg":"您的车库中还没有车辆"}})"));
  settle();
  EXPECT_EQ(shownId(), ScreenName::MY_CARPORT_SCREEN);
  EXPECT_EQ(garageTab(), ScreenName::ADD_ICAR_SCREEN);
}

TEST_F(Garage, TheCallbackOfACarListRunsOnlyForAnEmptyGarage) {
  const struct {
    std::string reply;
    // A reply without an array counts as an empty garage too, so {} also runs the callback.
    int calls;
  } cases[] = {{R"({"array":[]})", 1}, {R"({})", 1}, {threeCars(), 0}};
  for (const auto& c : cases) {
    int calls = 0;
    // The callback counts into a variable of this pass, so the reply is given before the pass
    // ends.
    auto back = Value::function([&calls](std::span<const Value>) {
      ++calls;
      return Value();
    });
    MvcEventDispatcher::dispatch(std::make_shared<CarEvent>(CarEvent::LISTS_EVENT, Value::object({{"back", back}})));
    settle(100);
    ASSERT_TRUE(answer("car/lists", c.reply));
    EXPECT_EQ(calls, c.calls) << c.reply;
  }
}

}  // namespace
}  // namespace app::testing
