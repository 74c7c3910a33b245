#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "GarageFixture.h"
#include "app/expand/FormTableSprit.h"
#include "app/model/app/ReportVO.h"
#include "app/module/app/screen/icar/account/MyAccountAllScreen.h"
#include "app/module/app/screen/icar/account/MyCostDetailsScreen.h"
#include "app/module/app/screen/icar/account/MyIcarAccountScreen.h"
#include "app/module/app/view/icar/account/CarFeeListItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"

namespace app::testing {
namespace {

using platform::runtime::Value;

constexpr const char* kTwoCars =
    R"({"array":[{"carid":301,"subtypename":"Kavlo S7 四驱旗舰型","bgpic":"attachment/car/s7-bg.jpg","ison":1},
                 {"carid":302,"subtypename":"Kavlo S3 自动舒适型","bgpic":"attachment/car/s3-bg.jpg","ison":0}]})";

// n entries from fid `first` down, as the server lists them.
std::string feePage(int first, int n) {
  std::string out = R"({"array":[)";
  for (int i = 0; i < n; ++i) {
    if (i) out += ",";
    out += R"({"fid":)" + std::to_string(first - i) + R"(,"total":)" + std::to_string(100 + i) +
           R"(.5,"dateline":1420000000,"type":"加油费用"})";
  }
  return out + "]}";
}

class CostBook : public GarageFixture {
 protected:
  void SetUp() override {
    GarageFixture::SetUp();
    AppModelLocator::getInstance().carid = 0;
  }
  MyIcarAccountScreen* visit(const Value& tab = Value::null()) {
    showScreen(ScreenName::LOVE_CAR_SCREEN);
    showScreen(ScreenName::MY_ACCOUNT_SCREEN, tab);
    settle(300);
    return book();
  }
  MyIcarAccountScreen* book() const {
    return dynamic_cast<MyIcarAccountScreen*>(mainUI()->navigator()->activeScreen().get());
  }
  std::string tabShown() const { return book() ? book()->navigator()->activeScreenID() : std::string(); }
  template <class Tab>
  Tab* tab() const {
    return book() ? dynamic_cast<Tab*>(book()->navigator()->activeScreen().get()) : nullptr;
  }
  int lastCarOf(const std::string& action) const {
    const auto sent = sentOf(action);
    return sent.empty() ? -1 : sent.back().get("carid").toInt32();
  }
  std::string shownCar() const {
    auto car = book()->carPickerList()->selectedItem().as<CarSimpleVO>();
    return car ? std::to_string(car->carid) : std::string("none");
  }
  std::vector<CarFeeListItemRenderer*> rows() { return rowsOf<CarFeeListItemRenderer>(*tab<MyCostDetailsScreen>()->list()); }
};

TEST_F(CostBook, TheScreenDataPicksTheTabAtEveryShow) {
  struct Case {
    Value data;
    const char* tab;
  };
  const Case cases[] = {
      {Value::null(), "MY_ACCOUNTLIST_SCREEN"}, {Value(2), "MY_COSTDETAILS_SCREEN"}, {Value("1"), "MY_ACCOUNTALL_SCREEN"},
      {Value(0), "MY_ACCOUNTLIST_SCREEN"},      {Value(7), "MY_ACCOUNTLIST_SCREEN"}, {Value("x"), "MY_ACCOUNTLIST_SCREEN"},
      {Value(2), "MY_COSTDETAILS_SCREEN"},      {Value::null(), "MY_ACCOUNTLIST_SCREEN"},
  };
  for (const auto& c : cases) {
    visit(c.data);
    ASSERT_NE(book(), nullptr);
    EXPECT_EQ(tabShown(), c.tab) << c.data.toString();
  }
  // A tab the member taps stays while the page lays out again.
  book()->btnGroup()->setSelectedIndex(1);
  settle(300);
  book()->invalidate();
  settle(100);
  EXPECT_EQ(tabShown(), "MY_ACCOUNTALL_SCREEN");
  // Back, home and the back key lead to the hub.
  for (int way = 0; way < 3; ++way) {
    visit();
    ASSERT_TRUE(answer("car/lists", kTwoCars));
    if (way == 0) tapOn(*book()->backBtn());
    if (way == 1) tapOn(*book()->homeBtn());
    if (way == 2) backKey();
    settle(300);
    EXPECT_EQ(shownId(), ScreenName::LOVE_CAR_SCREEN) << way;
  }
}

TEST_F(CostBook, ThePickerAndTheBooksCarAlwaysAgree) {
  visit(Value(1));
  ASSERT_TRUE(answer("car/lists", kTwoCars));
  // The first fill is a pick: the first car, and the statistics of it.
  EXPECT_EQ(shownCar(), "301");
  EXPECT_EQ(AppModelLocator::getInstance().carid, 301);
  EXPECT_EQ(lastCarOf("car/report"), 301);

  // The hub picks the second car; back in the book, picker, carid and the tab's request agree on it.
  AppModelLocator::getInstance().carid = 302;
  visit(Value(1));
  EXPECT_EQ(shownCar(), "302");
  EXPECT_EQ(lastCarOf("car/report"), 302);
  ASSERT_TRUE(answer("car/lists", kTwoCars));
  EXPECT_EQ(shownCar(), "302");
  EXPECT_EQ(AppModelLocator::getInstance().carid, 302);

  // A switch in the book's picker: the car of the book and of the shown tab.
  book()->carPickerList()->setSelectedIndex(0);
  EXPECT_EQ(AppModelLocator::getInstance().carid, 301);
  EXPECT_EQ(lastCarOf("car/report"), 301);
  // The entry list, shown next, lists the picked car's entries.
  book()->btnGroup()->setSelectedIndex(2);
  settle(300);
  EXPECT_EQ(lastCarOf("car/feelist"), 301);

  // A current car the kept picker does not hold: the car the picker shows becomes the book's
  // before the tab asks for anything.
  AppModelLocator::getInstance().carid = 999;
  const auto before = sentOf("car/feelist").size();
  visit(Value(2));
  EXPECT_EQ(AppModelLocator::getInstance().carid, 301);
  ASSERT_EQ(sentOf("car/feelist").size(), before + 1);
  EXPECT_EQ(lastCarOf("car/feelist"), 301);
  ASSERT_TRUE(answer("car/lists", kTwoCars));
  EXPECT_EQ(shownCar(), "301");
  EXPECT_EQ(sentOf("car/feelist").size(), before + 1);
}

TEST_F(CostBook, PickingTheShownCarOrRefetchingTheSameListSendsNothing) {
  visit(Value(1));
  ASSERT_TRUE(answer("car/lists", kTwoCars));
  const auto reports = sentOf("car/report").size();
  book()->carPickerList()->setSelectedIndex(0);
  ASSERT_TRUE(answer("car/report", R"({"array":{}})"));
  visit(Value(1));  // one request at the arrival
  ASSERT_TRUE(answer("car/lists", kTwoCars));
  EXPECT_EQ(sentOf("car/report").size(), reports + 1);
}

TEST_F(CostBook, StatisticsKeepRealFiguresWithTwoDecimals) {
  visit(Value(1));
  auto* stats = tab<MyAccountAllScreen>();
  ASSERT_NE(stats, nullptr);
  // Before the first report each value cell shows its row's title.
  EXPECT_EQ(stats->sumoilavgLabel->text(), "平均油耗");
  // A member without a car asks for car 0.
  EXPECT_EQ(lastCarOf("car/report"), 0);

  ASSERT_TRUE(answer("car/report",
                     R"({"array":{"sumoilavg":7.9,"monthavg":"1234.5","hundredoilfee":61.1,"hundredmileagefee":88.456,
                                  "alltotalsum":3000000000.25,"allmile":0,"alloilnum":"abc","avgoilprice":7.38}})"));
  const std::pair<platform::controls::Label*, const char*> expected[] = {
      {stats->sumoilavgLabel.get(), "7.90L/百公里"},     {stats->monthavgLabel.get(), "1234.50元"},
      {stats->hundredoilfeeLabel.get(), "61.10元"},       {stats->hundredmileagefeeLabel.get(), "88.46元"},
      {stats->alltotalsumLabel.get(), "3000000000.25元"}, {stats->allmileLabel.get(), "0.00公里"},
      {stats->alloilnumLabel.get(), "0.00升"},            {stats->avgoilpriceLabel.get(), "7.38元/升"},
  };
  for (const auto& [label, text] : expected) EXPECT_EQ(label->text(), text);
  // The texts stay through later layout passes of the table.
  stats->table()->reset();
  settle(100);
  EXPECT_EQ(stats->sumoilavgLabel->text(), "7.90L/百公里");

  // A reply without figures shows zeros; a failed request keeps them.
  ASSERT_TRUE(answer("car/lists", kTwoCars));
  ASSERT_TRUE(answer("car/report", R"({"error":{"Msg":"服务器忙"}})"));
  EXPECT_EQ(stats->avgoilpriceLabel->text(), "7.38元/升");
  book()->carPickerList()->setSelectedIndex(1);
  ASSERT_TRUE(answer("car/report", R"({"return":"ok"})"));
  EXPECT_EQ(stats->avgoilpriceLabel->text(), "0.00元/升");
  // The tab area takes the table's fixed height.
  EXPECT_EQ(book()->navigator()->height(), MyAccountAllScreen::kTabHeight);
}

TEST(ReportFigures, ShowTwoDecimals) {
  const std::pair<double, const char*> cases[] = {
      {7.9, "7.90"}, {12, "12.00"}, {-3.2, "-3.20"}, {-0.001, "0.00"}, {3e9, "3000000000.00"},
      {std::numeric_limits<double>::quiet_NaN(), "0.00"}, {std::numeric_limits<double>::infinity(), "0.00"},
  };
  for (const auto& [figure, text] : cases) EXPECT_EQ(ReportVO::twoDecimals(figure), text) << figure;
}

TEST_F(CostBook, TheEntryListPagesForTheCarAndAPickStartsAgain) {
  AppModelLocator::getInstance().carid = 301;
  visit(Value(2));
  auto* list = tab<MyCostDetailsScreen>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(sentOf("car/feelist").size(), 1u);
  const Value first = sentOf("car/feelist").back();
  EXPECT_EQ(first.get("page").toInt32(), 1);
  EXPECT_EQ(first.get("num").toInt32(), 20);
  EXPECT_EQ(first.get("carid").toInt32(), 301);
  EXPECT_FALSE(first.has("endList"));
  ASSERT_TRUE(answer("car/feelist", feePage(45, 20)));
  settle(600);
  auto shown = rows();
  ASSERT_EQ(shown.size(), 20u);
  EXPECT_EQ(shown[0]->totalLabel()->text(), "消费金额: <font color='#ff6600'>100.5</font>");
  EXPECT_EQ(shown[0]->typeLabel()->text(), "费用类型: <font color='#0066af'>加油费用</font>");
  EXPECT_EQ(shown[0]->dateLabel()->text().rfind("添加日期: 20", 0), 0u);

  // The next page is asked for the same car; a pick starts again at page 1 for the picked car.
  list->list()->pageProperty()->pageIndex = 2;
  list->list()->pageProperty()->request();
  EXPECT_EQ(sentOf("car/feelist").back().get("page").toInt32(), 2);
  EXPECT_EQ(sentOf("car/feelist").back().get("carid").toInt32(), 301);
  ASSERT_TRUE(answer("car/lists", kTwoCars));
  book()->carPickerList()->setSelectedIndex(1);
  EXPECT_EQ(sentOf("car/feelist").back().get("page").toInt32(), 1);
  EXPECT_EQ(sentOf("car/feelist").back().get("carid").toInt32(), 302);
  // The tab fills the viewport under the strip.
  EXPECT_DOUBLE_EQ(list->list()->height(), 1136 - book()->tabAreaTop() - 77);
}

TEST_F(CostBook, DeletingAnEntryShowsTheFirstPageOfWhatIsLeft) {
  AppModelLocator::getInstance().carid = 301;
  visit(Value(2));
  auto* list = tab<MyCostDetailsScreen>()->list().get();
  ASSERT_TRUE(answer("car/feelist", feePage(45, 20)));
  settle(600);
  list->pageProperty()->pageIndex = 2;
  list->pageProperty()->request();
  ASSERT_TRUE(answer("car/feelist", feePage(25, 20)));
  settle(1100);
  ASSERT_EQ(rows().size(), 40u);

  auto shown = rows();
  tapOn(*shown[1]->deleteBtn());
  ASSERT_EQ(sentOf("car/delfee").size(), 1u);
  EXPECT_EQ(sentOf("car/delfee").back().get("fid").toInt32(), 44);
  EXPECT_EQ(sentOf("car/delfee").back().get("carid").toInt32(), 301);
  // A failed delete keeps the rows and the pages.
  ASSERT_TRUE(answer("car/delfee", R"({"error":{"Msg":"没有找到这条记录"}})"));
  EXPECT_EQ(rows().size(), 40u);
  EXPECT_EQ(list->pageProperty()->pageIndex, 2);

  tapOn(*rows()[1]->deleteBtn());
  std::string left = feePage(45, 21);
  ASSERT_TRUE(answer("car/delfee", R"({"return":"删除成功",)" + left.substr(1)));
  settle(600);
  EXPECT_EQ(notice(), "删除成功");
  shown = rows();
  ASSERT_EQ(shown.size(), 21u);
  EXPECT_EQ(list->pageProperty()->pageIndex, 1);
  // The next pull-up asks for page 2.
  list->pageProperty()->pageIndex += 1;
  list->pageProperty()->request();
  EXPECT_EQ(sentOf("car/feelist").back().get("page").toInt32(), 2);
}

}  // namespace
}  // namespace app::testing
