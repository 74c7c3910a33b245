#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MallFixture.h"
#include "app/model/interactive/MallCateVO.h"
#include "app/module/interactive/MallCateListItemRenderer.h"
#include "app/module/interactive/MallGoodsListItemRenderer.h"
#include "app/module/interactive/MallHotCommodityScreen.h"
#include "app/module/interactive/MallScreen.h"
#include "app/module/interactive/MallSortScreen.h"
#include "platform/controls/Label.h"

namespace app::testing {
namespace {

using Value = platform::runtime::Value;

// Categories by whether each has sub-categories: {true, false} is a first row with
// sub-categories and a second without. Category i has id 10 * (i + 1).
std::string categories(const std::vector<bool>& withChildren) {
  auto array = Value::array();
  for (size_t i = 0; i < withChildren.size(); ++i) {
    const int id = 10 * int(i + 1);
    auto category = Value::object({{"cat_id", id}, {"cat_name", "分类" + std::to_string(i)}});
    if (withChildren[i])
      category.set("children", Value::array({Value::object({{"id", id + 1}, {"name", "子类" + std::to_string(i) + "甲"}}),
                                             Value::object({{"id", id + 2}, {"name", "子类" + std::to_string(i) + "乙"}})}));
    array.push(category);
  }
  return Value::object({{"array", array}}).stringify();
}

class MallHomeTest : public MallFixture {
 protected:
  MallSortScreen* openPicker(int remembered) {
    record().backIndex2 = remembered;
    openMall(MallScreen::kCategoryTab);
    return page<MallSortScreen>();
  }
  static std::vector<std::string> rightNames(MallSortScreen& picker) {
    std::vector<std::string> names;
    const auto& rows = picker.contentList()->dataProvider();
    for (int i = 0; rows && i < rows->length(); ++i)
      names.push_back(rows->getItemAt(i).as<MallCateChildVO>()->name.value_or(""));
    return names;
  }
};

TEST_F(MallHomeTest, TheMallFrameShowsTheRecordsInnerTabAndTheHotGoodsOtherwise) {
  struct Case {
    int inner;
    std::string_view page;
  };
  const Case cases[] = {{0, ScreenName::MALL_HOT_COMMODITY_SCREEN},
                        {1, ScreenName::MALL_SORT_SCREEN},
                        // Left by the forum's hot categories.
                        {2, ScreenName::MALL_HOT_COMMODITY_SCREEN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inner);
    openMall(c.inner);
    ASSERT_NE(dynamic_cast<MallScreen*>(frame()), nullptr);
    EXPECT_EQ(frameId(), ScreenName::INTERACTIVE_MALL_SCREEN);
    EXPECT_EQ(pageId(), c.page);
    EXPECT_FALSE(searchShown());
  }
  const std::vector<std::string> labels{"热销商品", "商品分类"};
  ASSERT_EQ(frame()->buttons().size(), labels.size());
  for (size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(frame()->buttons()[i]->label(), labels[i]);
    EXPECT_DOUBLE_EQ(frame()->buttons()[i]->width(), 320);
  }
  // Each page asks for its own data, the categories with no request fields of their own.
  EXPECT_FALSE(bodiesOf("mall/hot").empty());
  ASSERT_FALSE(bodiesOf("mall/cate").empty());
  EXPECT_FALSE(bodiesOf("mall/cate").back().has("status"));
}

TEST_F(MallHomeTest, HotTilesShowTheGoodsAndATapHandsThemToTheProductScreen) {
  openMall(MallScreen::kHotTab);
  auto* hot = page<MallHotCommodityScreen>();
  ASSERT_NE(hot, nullptr);
  const std::string hostile = "<a href='http://evil.example/'>行车</a><img src='x.png'>记录仪";
  ASSERT_TRUE(answer("mall/hot", replyOf(Value::array({goods(2001, "车载无线充电支架", 680, 1), goods(2003, hostile, 2280, 1)}))));
  settle();
  auto tiles = rows<MallGoodsListItemRenderer>(*hot->list());
  ASSERT_EQ(tiles.size(), 2u);
  EXPECT_EQ(tiles[0]->priceLabel()->text(), "现价:680K币");
  EXPECT_NE(tiles[0]->nameLabel()->text().find("车载无线充电支架"), std::string::npos);
  // Server text through the safe subset: its words stay, its link and picture go.
  const std::string shownName = tiles[1]->nameLabel()->text();
  EXPECT_NE(shownName.find("行车"), std::string::npos);
  EXPECT_NE(shownName.find("记录仪"), std::string::npos);
  EXPECT_EQ(shownName.find("href"), std::string::npos);
  EXPECT_EQ(shownName.find("img"), std::string::npos);
  // Two tiles of 284 x 364 side by side, 20 apart.
  EXPECT_DOUBLE_EQ(tiles[0]->width(), 284);
  EXPECT_DOUBLE_EQ(tiles[0]->height(), 364);
  EXPECT_DOUBLE_EQ(tiles[1]->x() - tiles[0]->x(), 284 + 20);
  EXPECT_DOUBLE_EQ(tiles[1]->y(), tiles[0]->y());

  // A reply without "array" leaves the grid as it is.
  openMall(MallScreen::kHotTab);
  ASSERT_TRUE(answer("mall/hot", R"({"return":"ok"})"));
  EXPECT_EQ(hot->list()->dataProvider()->length(), 2);

  // A tile hands over its goods and nothing else of the record.
  record().screenID = "SOME_SCREEN";
  record().backIndex2 = 3;
  InteractiveModelLocator::getInstance().driverGoodsBack = 1;
  tapRow(*hot->list(), 1);
  EXPECT_EQ(shownId(), ScreenName::PRODUCT_CONTENT_SCREEN);
  EXPECT_EQ(shownData().as<InteractiveVO>(), InteractiveModelLocator::getInstance().interactiveVO);
  EXPECT_EQ(InteractiveModelLocator::getInstance().driverGoodsBack, 0);
  EXPECT_EQ(record().fid, 2003);
  EXPECT_EQ(record().title, hostile);
  EXPECT_EQ(record().screenID, "SOME_SCREEN");
  EXPECT_EQ(record().backIndex, 2);
  EXPECT_EQ(record().backIndex1, 0);
  EXPECT_EQ(record().backIndex2, 3);

  // An empty array clears the grid.
  openMall(MallScreen::kHotTab);
  ASSERT_TRUE(answer("mall/hot", R"({"array":[]})"));
  EXPECT_EQ(hot->list()->dataProvider()->length(), 0);
}

TEST_F(MallHomeTest, ArrivingCategoriesRestoreTheRememberedRowAndNeverOpenAList) {
  struct Case {
    const char* name;
    int remembered;
    std::vector<bool> children;
    int selected;
    std::vector<std::string> right;
  };
  const Case cases[] = {
      {"remembered row with sub-categories", 3, {true, false, false, true}, 3, {"子类3甲", "子类3乙"}},
      {"remembered row without any", 3, {true, false, false, false}, 0, {"子类0甲", "子类0乙"}},
      {"remembered row past the last", 7, {true, false, false, true}, 0, {"子类0甲", "子类0乙"}},
      // The first row has no sub-categories either: it is selected, and still nothing opens.
      {"first row without any", 0, {false, true}, 0, {}},
      {"remembered and first rows without any", 1, {false, false}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* picker = openPicker(c.remembered);
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(answer("mall/cate", categories(c.children)));
    EXPECT_EQ(shownId(), ScreenName::INTERACTIVE_SCREEN);
    EXPECT_EQ(picker->list()->selectedIndex(), c.selected);
    EXPECT_EQ(rightNames(*picker), c.right);
    EXPECT_EQ(record().backIndex, 2);
    EXPECT_EQ(record().backIndex1, 1);
    EXPECT_EQ(record().backIndex2, c.selected);
    EXPECT_EQ(record().screenID, ScreenName::INTERACTIVE_SCREEN);
    EXPECT_TRUE(bodiesOf("mall/lists").empty());
  }

  // The same when the categories arrive while another row is selected.
  auto* picker = openPicker(0);
  ASSERT_TRUE(answer("mall/cate", categories({true, true, false, true})));
  tapRow(*picker->list(), 1);
  ASSERT_EQ(picker->list()->selectedIndex(), 1);
  picker = openPicker(3);
  ASSERT_TRUE(answer("mall/cate", categories({true, true, false, true})));
  EXPECT_EQ(picker->list()->selectedIndex(), 3);
  EXPECT_EQ(rightNames(*picker), (std::vector<std::string>{"子类3甲", "子类3乙"}));
}

TEST_F(MallHomeTest, OnlyAMembersTapOpensAGoodsListWithTheHandOff) {
  auto* picker = openPicker(0);
  ASSERT_TRUE(answer("mall/cate", categories({false, true})));
  ASSERT_EQ(shownId(), ScreenName::INTERACTIVE_SCREEN);

  // A category with sub-categories shows them and opens nothing.
  tapRow(*picker->list(), 1);
  EXPECT_EQ(shownId(), ScreenName::INTERACTIVE_SCREEN);
  EXPECT_EQ(rightNames(*picker), (std::vector<std::string>{"子类1甲", "子类1乙"}));
  EXPECT_EQ(record().backIndex2, 1);

  // A sub-category opens its list.
  tapRow(*picker->contentList(), 1);
  EXPECT_EQ(shownId(), ScreenName::MALL_LIST_SCREEN);
  EXPECT_EQ(shownData().as<InteractiveVO>(), InteractiveModelLocator::getInstance().interactiveVO);
  EXPECT_EQ(record().fid, 22);
  EXPECT_EQ(record().title, "子类1乙");
  EXPECT_EQ(record().backIndex, 2);
  EXPECT_EQ(record().backIndex1, 1);
  EXPECT_EQ(record().backIndex2, 1);
  EXPECT_EQ(record().screenID, ScreenName::INTERACTIVE_SCREEN);

  // Back in the picker its row is selected again; a category without sub-categories opens its own list.
  picker = openPicker(record().backIndex2);
  ASSERT_TRUE(answer("mall/cate", categories({false, true})));
  ASSERT_EQ(picker->list()->selectedIndex(), 1);
  tapRow(*picker->list(), 0);
  EXPECT_EQ(shownId(), ScreenName::MALL_LIST_SCREEN);
  EXPECT_EQ(record().fid, 10);
  EXPECT_EQ(record().title, "分类0");
  EXPECT_EQ(record().backIndex2, 0);

  // Coming back from it selects that row without opening it; the member's tap on it opens it again.
  picker = openPicker(record().backIndex2);
  ASSERT_TRUE(answer("mall/cate", categories({false, true})));
  ASSERT_EQ(shownId(), ScreenName::INTERACTIVE_SCREEN);
  ASSERT_EQ(picker->list()->selectedIndex(), 0);
  tapRow(*picker->list(), 0);
  EXPECT_EQ(shownId(), ScreenName::MALL_LIST_SCREEN);
}

TEST_F(MallHomeTest, AnEmptyOrMissingCategoryListEmptiesTheLeftColumn) {
  for (const char* reply : {R"({"array":[]})", R"({"return":""})"}) {
    SCOPED_TRACE(reply);
    auto* picker = openPicker(0);
    ASSERT_TRUE(answer("mall/cate", categories({true})));
    ASSERT_EQ(picker->list()->dataProvider()->length(), 1);
    openPicker(0);
    ASSERT_TRUE(answer("mall/cate", reply));
    const auto& rows = picker->list()->dataProvider();
    EXPECT_TRUE(!rows || rows->length() == 0);
  }
}

}  // namespace
}  // namespace app::testing
