/*
 * Drives the part search from typed criteria to listed results, with the server played by canned
 * replies. The fixture class types a name and two prices into the search screen and triggers its
 * button; the tests then read the request that went out, answer it and read the rows of the result
 * screen. The result list outlives a single search, so the last test runs three searches in a row
 * to see what is carried over and what is not.
 */
#include <gtest/gtest.h>

#include <limits>

#include "GarageFixture.h"
#include "app/module/app/screen/part/PartResultScreen.h"
#include "app/module/app/screen/part/PartSearchScreen.h"
#include "app/module/app/view/part/AccessoriesSearchListItemRenderer.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextInput.h"

namespace app::testing {
namespace {

constexpr const char* kFilters =
    R"({"array":[{"sp_name":"机油滤清器","sp_price":"68.00"},{"sp_name":"空气滤清器","sp_price":"85"}]})";

class PartSearch : public GarageFixture {
 protected:
  PartSearchScreen* visit() {
    showScreen(ScreenName::APPLICATION_SCREEN);
    showScreen(ScreenName::PART_SCREEN);
    return dynamic_cast<PartSearchScreen*>(mainUI()->navigator()->activeScreen().get());
  }
  PartResultScreen* results() const {
    return dynamic_cast<PartResultScreen*>(mainUI()->navigator()->activeScreen().get());
  }
  void search(PartSearchScreen& page, const std::string& name, const std::string& low, const std::string& high) {
    page.partName()->setText(name);
    page.partdownPrice()->setText(low);
    page.partupPrice()->setText(high);
    page.searchBtn()->dispatchEventWith(platform::display::Event::TRIGGERED);
    settle();
  }
};

TEST_F(PartSearch, PricesAreSentAsWholeNumbers) {
  // Text is read as a number and cut towards zero, so 12.9 gives 12 and -3.7 gives -3. Text
  // without a number counts as 0, and a value beyond the int range stops at the largest int.
  const std::vector<std::pair<std::string, int>> cases{
      {"12.9", 12}, {"", 0}, {"十元", 0}, {"-3.7", -3}, {" 200 ", 200}, {"1e3", 1000},
      {"99999999999", std::numeric_limits<int>::max()}};
  for (const auto& [text, price] : cases) EXPECT_EQ(PartSearchScreen::priceOf(text), price) << text;
}

TEST_F(PartSearch, TheButtonOpensTheFirstPageOfTheResultsForTheCriteria) {
  auto* page = visit();
  ASSERT_NE(page, nullptr);
  page->partPy()->setText("LQQ");
  search(*page, "滤清器", "12.9", "abc");
  ASSERT_NE(results(), nullptr);
  const auto sent = sentOf("carpart/search");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].get("page").toInt32(), 1);
  EXPECT_EQ(sent[0].get("num").toInt32(), 20);
  EXPECT_EQ(sent[0].get("sp_name").toString(), "滤清器");
  EXPECT_EQ(sent[0].get("spelling_code").toString(), "LQQ");
  // The typed 12.9 leaves as 12, and abc, which is no number, as 0 rather than stopping the
  // search.
  EXPECT_EQ(sent[0].get("sp_price_s").toNumber(), 12);
  EXPECT_EQ(sent[0].get("sp_price_e").toNumber(), 0);

  ASSERT_TRUE(answer("carpart/search", kFilters));
  settle(600);
  const auto rows = rowsOf<AccessoriesSearchListItemRenderer>(*results()->list());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->nameLabel()->text(), "机油滤清器");
  EXPECT_EQ(rows[1]->priceLabel()->text(), "含税价:<font color='#666666' ><b>￥85</b></font>");
}

TEST_F(PartSearch, ANewSearchStartsFromItsFirstPageAndListsOnlyItsOwnResults) {
  auto* page = visit();
  search(*page, "滤清器", "", "");
  ASSERT_TRUE(answer("carpart/search", kFilters));
  settle(600);
  // As if the member had pulled up to a second page.
  results()->list()->pageProperty()->pageIndex = 2;

  page = visit();
  EXPECT_EQ(page->partName()->text(), "滤清器");  // the inputs keep what was typed
  search(*page, "火花塞", "", "");
  // A reply without `array` changes nothing.
  ASSERT_TRUE(answer("carpart/search", R"({"msg":""})"));
  settle(600);
  // Both rows are still those of the first search, because the reply had no list to replace them
  // with.
  EXPECT_EQ(rowsOf<AccessoriesSearchListItemRenderer>(*results()->list()).size(), 2u);

  page = visit();
  search(*page, "刹车片", "", "");
  ASSERT_TRUE(answer("carpart/search", R"({"array":[{"sp_name":"前刹车片","sp_price":"468.00"}]})"));
  settle(600);
  const auto sent = sentOf("carpart/search");
  ASSERT_EQ(sent.size(), 3u);
  // The second search asks for page 1 although the list stood at page 2 when it began.
  EXPECT_EQ(sent[1].get("page").toInt32(), 1);
  EXPECT_EQ(sent[2].get("sp_name").toString(), "刹车片");
  const auto rows = rowsOf<AccessoriesSearchListItemRenderer>(*results()->list());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->nameLabel()->text(), "前刹车片");
}

}  // namespace
}  // namespace app::testing
