// Browsing the mall: "mall/hot", "mall/lists" (and "mall/cate", which the fixture
// fixtures/mall/cate.json answers as it stands).
//
// The shared goods table, fixtures/mall/goods.json, which the product half reads too:
//   {"goods": [{
//     "goods_id": 2001,             goods ids 2001-2030
//     "goods_name": "车载无线充电支架",
//     "integral": 680,              price in K币
//     "old_integral": 850,          former price in K币
//     "shop_price": 68.0,           money price
//     "old_shop_price": 85.0,
//     "market_price": "¥93.50",     market price, a text as the product page shows it
//     "sales": 1532,                units sold
//     "add_time": 1401516000,       put on sale, epoch seconds
//     "cat_id": 101,                its category: a sub-category id or a category without any
//     "is_hot": 1, "is_new": 0,     marks (1 set)
//     "original_img": "attachment/mall/goods/2001.png"   its list picture, a server path
//   }, ...]}

#include <algorithm>
#include <set>

#include "ClubMall.h"
#include "ReplyTools.h"

namespace demo {

namespace {

using Json = ClubMall::Json;

// The fields of a goods row as the lists and the hot grid send them.
Json listRow(const Json& goods) {
  Json row = Json::object();
  for (const char* key : {"goods_id", "goods_name", "original_img", "shop_price", "integral", "old_shop_price",
                          "old_integral", "is_hot", "is_new", "sales", "add_time"})
    if (goods.contains(key)) row[key] = goods[key];
  return row;
}

// The category ids a list of `catid` covers: itself and, for a category with
// sub-categories, each of them.
std::set<int> coveredCategories(const Json& categories, int catid) {
  std::set<int> ids{catid};
  for (const Json& category : categories.value("array", Json::array())) {
    if (reply::intOf(category, "cat_id") != catid) continue;
    for (const Json& child : category.value("children", Json::array()))
      if (auto id = reply::intOf(child, "id")) ids.insert(*id);
  }
  return ids;
}

// "price_asc", "sale_desc", ... as the app sends them: the key and its direction; an
// unknown order keeps the table's.
void sortRows(Json& rows, const std::string& ordertype) {
  const auto cut = ordertype.rfind('_');
  if (cut == std::string::npos) return;
  const std::string key = ordertype.substr(0, cut);
  const std::string direction = ordertype.substr(cut + 1);
  const char* field = key == "price" ? "integral" : key == "sale" ? "sales" : key == "add" ? "add_time" : nullptr;
  if (!field || (direction != "asc" && direction != "desc")) return;
  const bool ascending = direction == "asc";
  std::stable_sort(rows.begin(), rows.end(), [&](const Json& a, const Json& b) {
    const double x = a.value(field, 0.0);
    const double y = b.value(field, 0.0);
    return ascending ? x < y : x > y;
  });
}

}  // namespace

std::optional<ClubMall::Json> ClubMall::answerGoods(const std::string& action, const Json& body, const std::string&) {
  if (action != "mall/hot" && action != "mall/lists") return std::nullopt;
  // The goods are the fixtures' and change in no run: nothing here needs the part's lock.
  const Json table = fixtures_.action("mall", "goods").value_or(Json::object());
  const Json goods = table.value("goods", Json::array());
  Json rows = Json::array();
  if (action == "mall/hot") {
    for (const Json& g : goods)
      if (reply::intOf(g, "is_hot") == 1) rows.push_back(listRow(g));
    return Json{{"array", rows}};
  }
  const std::optional<int> catid = reply::intOf(body, "catid");
  if (!catid) return reply::refusal("请选择商品分类");
  const std::set<int> covered =
      coveredCategories(fixtures_.action("mall", "cate").value_or(Json::object()), *catid);
  for (const Json& g : goods)
    if (auto cat = reply::intOf(g, "cat_id"); cat && covered.count(*cat)) rows.push_back(listRow(g));
  sortRows(rows, reply::text(body, "ordertype"));
  return Json{{"array", rows}};
}

}  // namespace demo
