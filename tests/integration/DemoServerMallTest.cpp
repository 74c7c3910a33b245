#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "integration/DemoServerSuite.h"

// The demo club server's mall browsing (hot goods, categories, sorted lists), asked as the app asks it.
namespace {

using nlohmann::json;
using namespace demosuite;

class DemoServerMallTest : public DemoServerSuite<DemoServerMallTest> {
 protected:
  static void SetUpTestSuite() { startServer({.log = tempLog("mall"), .resetEachTest = false}); }

  static json list(int catid, const std::string& ordertype) {
    return call("mall/lists", {{"catid", catid}, {"ordertype", ordertype}});
  }
  static std::vector<double> column(const json& reply, const char* field) {
    std::vector<double> out;
    for (const auto& g : reply.value("array", json::array())) out.push_back(g.value(field, 0.0));
    return out;
  }
  // The leaf categories a member can open: each sub-category and each category without any.
  static std::vector<int> leaves(const json& categories) {
    std::vector<int> out;
    for (const auto& c : categories.value("array", json::array())) {
      const json children = c.value("children", json::array());
      if (children.empty()) out.push_back(c.value("cat_id", 0));
      for (const auto& child : children) out.push_back(child.value("id", 0));
    }
    return out;
  }
};

TEST_F(DemoServerMallTest, CategoriesComeWithAndWithoutSubCategoriesAndTheirGoodsAreTheWholeTable) {
  const json categories = call("mall/cate");
  ASSERT_TRUE(categories["array"].is_array());
  int with = 0, without = 0;
  for (const auto& c : categories["array"]) {
    EXPECT_FALSE(c.value("cat_name", "").empty());
    (c.value("children", json::array()).empty() ? without : with) += 1;
  }
  EXPECT_GE(with, 2);
  EXPECT_GE(without, 2);
  // The first row has sub-categories, so that the picker's restored row has something to show.
  EXPECT_FALSE(categories["array"][0].value("children", json::array()).empty());

  // Every goods id 2001-2030 is in exactly one leaf, each with its own picture drawn for the run.
  std::multiset<int> seen;
  for (int leaf : leaves(categories))
    for (int id : idsOf(list(leaf, "price_asc"), "goods_id")) seen.insert(id);
  std::multiset<int> all;
  for (int id = 2001; id <= 2030; ++id) all.insert(id);
  EXPECT_EQ(seen, all);
  const std::string pictures = std::string(SORVANI_BINARY_DIR) + "/tools/demo-server/fixtures/pictures/";
  for (const auto& g : list(101, "price_asc")["array"]) {
    const std::string path = g.value("original_img", "");
    EXPECT_EQ(path, "attachment/mall/goods/" + std::to_string(g.value("goods_id", 0)) + ".png");
    EXPECT_TRUE(std::filesystem::exists(pictures + path)) << path;
  }
}

TEST_F(DemoServerMallTest, EachSortOrderIsItsOwnAndBothDirectionsAreMirrors) {
  struct Order {
    const char* key;
    const char* field;
  };
  const Order orders[] = {{"price", "integral"}, {"sale", "sales"}, {"add", "add_time"}};
  std::set<std::vector<int>> ascendingOrders;
  for (const Order& order : orders) {
    SCOPED_TRACE(order.key);
    const json up = list(101, std::string(order.key) + "_asc");
    const json down = list(101, std::string(order.key) + "_desc");
    const auto values = column(up, order.field);
    ASSERT_GE(values.size(), 4u);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(std::set<double>(values.begin(), values.end()).size(), values.size()) << "no ties";
    auto reversed = idsOf(down, "goods_id");
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(idsOf(up, "goods_id"), reversed);
    ascendingOrders.insert(idsOf(up, "goods_id"));
  }
  EXPECT_EQ(ascendingOrders.size(), 3u) << "price, sales and date sort the goods differently";
  // Rows carry what the goods row shows.
  const json first = list(101, "price_asc")["array"][0];
  for (const char* key : {"goods_id", "goods_name", "original_img", "integral", "is_hot", "is_new"})
    EXPECT_TRUE(first.contains(key)) << key;
}

TEST_F(DemoServerMallTest, HotGoodsAreMarkedAndListsCoverSubCategoriesAndRefuseANoCategory) {
  const json hot = call("mall/hot");
  ASSERT_GE(hot["array"].size(), 4u);
  for (const auto& g : hot["array"]) {
    EXPECT_EQ(g.value("is_hot", 0), 1);
    EXPECT_GE(g.value("goods_id", 0), 2001);
    EXPECT_LE(g.value("goods_id", 0), 2030);
    EXPECT_GT(g.value("integral", 0), 0);
  }

  // A category with sub-categories lists their goods together; an unknown one lists none.
  std::set<int> children;
  for (int leaf : {101, 102, 103})
    for (int id : idsOf(list(leaf, "sale_asc"), "goods_id")) children.insert(id);
  const auto parent = idsOf(list(10, "sale_asc"), "goods_id");
  EXPECT_EQ(std::set<int>(parent.begin(), parent.end()), children);
  EXPECT_TRUE(list(999, "price_asc")["array"].empty());
  // An order it does not know keeps the table's order rather than failing.
  EXPECT_EQ(idsOf(list(101, "bogus"), "goods_id").size(), idsOf(list(101, "price_asc"), "goods_id").size());

  const json refused = call("mall/lists", {{"ordertype", "price_asc"}});
  ASSERT_TRUE(refused.contains("error"));
  EXPECT_EQ(refused["error"].value("msg", ""), "请选择商品分类");
}

}  // namespace
