/*
 * Drives the app through the mall by script, then checks what it showed, from JSON dumps of the
 * screen, against what it asked for, from the request bodies the demo server logged. goodsRows
 * turns a dump into the texts of its goods rows from top to bottom, and rowShows looks for a text
 * in one of them, so the test can tell which goods lead the list. The checks read dumps written by
 * the first run, so that run must end well first. A second device then repeats the route on the
 * same server and taps a row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "e2e/AppRun.h"

namespace e2e {
namespace {

// The demo mall (tools/demo-server/fixtures/mall): the first hot goods, the category
// opened and its cheapest and dearest goods.
const std::string kFirstHotGoods = "车载无线充电支架";
const std::string kSubCategory = "车载电器";
const int kSubCategoryId = 101;
const std::string kCheapestPrice = "现价： 680K币";
const std::string kDearestPrice = "现价： 2280K币";

// The centre of the mall's picture tab in the interactive tab's row, under the header.
const std::string kMallTab = "tap 400 115\n";

// The texts of each goods row on show, top row first.
std::vector<std::vector<std::string>> goodsRows(const fs::path& file) {
  std::ifstream in(file);
  if (!in.good()) return {};
  // Parsing without exceptions turns a broken dump into a discarded value, which is neither array
  // nor object, so walk finds no rows. Like a missing file, it ends in an empty result and a
  // failed expectation, not a crash.
  const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
  std::vector<std::pair<double, std::vector<std::string>>> rows;
  // A lambda cannot name itself, so it is handed in as self to recurse. Texts come out depth
  // first, a node's own before its children's.
  auto texts = [](const nlohmann::json& node, auto&& self, std::vector<std::string>& out) -> void {
    if (node.contains("text") && node["text"].is_string()) out.push_back(node["text"].get<std::string>());
    for (const auto& child : node.value("children", nlohmann::json::array())) self(child, self, out);
  };
  // Descends through every member that holds an object or array, not only "children", so a row is
  // found however deep it is nested. It stops at a row, whose inner texts are gathered by texts.
  auto walk = [&](const nlohmann::json& node, auto&& self) -> void {
    if (node.is_array()) {
      for (const auto& c : node) self(c, self);
      return;
    }
    if (!node.is_object()) return;
    if (node.value("class", "") == "GoodsListItemRenderer") {
      std::vector<std::string> out;
      texts(node, texts, out);
      // A row node must have a bounds object; only a missing y inside it falls back to 0.
      rows.emplace_back(node["bounds"].value("y", 0.0), std::move(out));
      return;
    }
    for (const auto& [key, value] : node.items())
      if (value.is_object() || value.is_array()) self(value, self);
  };
  walk(dump, walk);
  // The tree's order need not be the order on the screen, so the height decides: rows met at y 300
  // and then 180 come out with the one at 180 first.
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::vector<std::string>> out;
  for (auto& row : rows) out.push_back(std::move(row.second));
  return out;
}

// The text must equal a whole label, so a part of a price is no match. An index past the last row
// gives false, which covers an empty list too.
bool rowShows(const std::vector<std::vector<std::string>>& rows, size_t index, const std::string& text) {
  return index < rows.size() && std::find(rows[index].begin(), rows[index].end(), text) != rows[index].end();
}

class MallBrowse : public ServerTest {};

TEST_F(MallBrowse, HotGoodsACategoryBothPriceOrdersAndAGoodsRow) {
  Device phone("mall-browse");
  const auto shots = shotDir();
  const std::string toCategory = "wait 1500\n" + leaveGuide() + "wait 2000\n" + "tap 240 1086\nwait 2500\n" + kMallTab +
                                 "wait-text " + kFirstHotGoods + " 5000\nwait 2500\nsettle\n";
  const std::string toList = "tap-text 商品分类\nwait-text " + kSubCategory + " 5000\nwait 1000\nsettle\n";
  // The first price dump is taken before 价格 is tapped, so it shows the order the list opens with.
  // Each tap on 价格 then turns the order round, and the waits let the new list arrive before the
  // next dump.
  const std::string script =
      toCategory + "shot " + (shots / "mall_home.png").string() + "\n" +
      "dump " + phone.file("hot.json").string() + "\n" + toList +
      "dump " + phone.file("categories.json").string() + "\n" +
      "tap-text " + kSubCategory + "\nwait-text " + kCheapestPrice + " 5000\nwait 1000\nsettle\n" +
      "dump " + phone.file("price_asc.json").string() + "\n" +
      "tap-text 价格\nwait 2500\nsettle\n" +
      "shot " + (shots / "mall_sorted_list.png").string() + "\n" +
      "dump " + phone.file("price_desc.json").string() + "\n" +
      "tap-text 价格\nwait 1500\nsettle\n" +
      "dump " + phone.file("price_asc_again.json").string() + "\nquit\n";
  ASSERT_EQ(phone.run(script, server->baseUrl()), 0) << phone.log();
  const Seen hot = readDump(phone.file("hot.json"));
  EXPECT_TRUE(hot.hasClass("MallGoodsListItemRenderer"));
  // The hot goods write the price with a plain colon and no space, unlike the list rows behind
  // kCheapestPrice, so the two texts cannot stand in for each other.
  EXPECT_TRUE(hot.hasText("现价:680K币"));
  EXPECT_TRUE(readDump(phone.file("categories.json")).hasText("车载精品"));

  // The server saw both orders of the sub-category, ascending first.
  std::vector<std::string> orders;
  for (const auto& body : bodiesOf(*server, "mall", "lists"))
    if (body.value("catid", nlohmann::json()) == nlohmann::json(kSubCategoryId))
      orders.push_back(body.value("ordertype", ""));
  const std::vector<std::string> expected{"price_asc", "price_desc", "price_asc"};
  // The whole sequence is compared, so a repeated or extra request for this category fails as well
  // as a wrong order.
  EXPECT_EQ(orders, expected) << phone.log();

  // The first row follows the order: cheapest, dearest, cheapest again.
  EXPECT_TRUE(rowShows(goodsRows(phone.file("price_asc.json")), 0, kCheapestPrice));
  EXPECT_TRUE(rowShows(goodsRows(phone.file("price_desc.json")), 0, kDearestPrice));
  EXPECT_TRUE(rowShows(goodsRows(phone.file("price_asc_again.json")), 0, kCheapestPrice));

  // The row hands its goods to the product screen: its request once that screen is built, else
  // the navigator's line, which only a run with diagnostics writes.
  Device tapper("mall-browse-row");
  const std::string tapRow = toCategory + toList + "tap-text " + kSubCategory + "\nwait-text " + kCheapestPrice +
                             " 5000\nwait 1000\nsettle\ntap-text " + kCheapestPrice + "\nwait 1500\nquit\n";
  ASSERT_EQ(tapper.run(tapRow, server->baseUrl(), {}, true), 0) << tapper.log();
  bool detailAsked = false;
  // The log also holds the first run's requests, but that run taps no goods, so a request for 2001
  // can only come from this tap.
  for (const auto& body : bodiesOf(*server, "mall", "detail"))
    detailAsked = detailAsked || body.value("pid", nlohmann::json()) == nlohmann::json(2001);
  const bool navigatorLine =
      tapper.log().find("Screen with id 'PRODUCT_CONTENT_SCREEN' cannot be shown") != std::string::npos;
  EXPECT_TRUE(detailAsked || navigatorLine) << tapper.log();
}

}  // namespace
}  // namespace e2e
