/*
 * Answers the product page, its comments and the member's favourite goods. productOf builds a
 * product from the details fixture and the shared goods table, and both the page and the favourite
 * records are made from that result. Favourites live in a list per member, oldest first, seeded by
 * favouriteGoodsOf on first use and changed under mutex_; replies walk the list backwards to show
 * the newest first.
 */
#include "ClubMall.h"

#include <algorithm>
#include <sstream>

#include "ReplyTools.h"

namespace demo {
namespace {

using Json = nlohmann::ordered_json;
using reply::intOf;

// The goods table's fields a product takes over from it, when the table lists the goods.
constexpr const char* kTableFields[] = {"goods_name",   "original_img", "shop_price",   "integral",
                                        "old_shop_price", "old_integral", "market_price", "add_time",
                                        "goods_number", "is_new",       "is_hot"};
// The fields a favourite record carries for the member's list of favourite goods.
constexpr const char* kListFields[] = {"goods_id", "goods_name", "original_img", "shop_price", "integral",
                                       "old_shop_price", "old_integral", "is_new", "is_hot", "goods_number"};
// A day's worth of comments lies between two comments of one product.
constexpr long long kCommentSpacing = 86400 + 3 * 3600 + 17 * 60;
constexpr long long kFirstCommentTime = 1420070400;  // 2015-01-01

// Accepts the id as a number or as decimal text, so 2001, 2001.0 and "2001" all match pid 2001.
bool hasGoodsId(const Json& record, int pid) {
  const auto it = record.find("goods_id");
  if (it == record.end()) return false;
  if (it->is_number()) return int(it->get<double>()) == pid;
  return it->is_string() && it->get<std::string>() == std::to_string(pid);
}

// The goods table's record of `pid` wherever the table keeps its records (a list, or lists under keys).
std::optional<Json> findGoods(const Json& node, int pid) {
  // The node itself is tested before its children, so the search returns the first match in
  // document order, depth first.
  if (node.is_object() && hasGoodsId(node, pid)) return node;
  if (node.is_object() || node.is_array())
    for (const auto& child : node)
      if (auto found = findGoods(child, pid)) return found;
  return std::nullopt;
}

// The recs field: rec_ids as decimal numbers joined by ","; anything else in it names nothing.
std::vector<long long> recIdsOf(const std::string& recs) {
  std::vector<long long> out;
  std::stringstream in(recs);
  std::string part;
  while (std::getline(in, part, ',')) {
    // At most 18 digits are let through, because every such number fits a long long and std::stoll
    // cannot throw. "3,,x,12" yields 3 and 12.
    if (part.empty() || part.size() > 18 || !std::all_of(part.begin(), part.end(), [](unsigned char c) { return c >= '0' && c <= '9'; })) continue;
    out.push_back(std::stoll(part));
  }
  return out;
}

}  // namespace

bool ClubMall::productNeedsMember(const std::string& action) const {
  return action == "mall/collect" || action == "mall/listcollect" || action == "mall/delcollect";
}

// Starts from the details fixture's entry under the pid as text, then lays the goods table's row
// over it. Goods known to just one of the two still give a product; nothing comes back when
// neither has the pid.
std::optional<Json> ClubMall::productOf(int pid) const {
  const Json details = fixtures_.action("mall", "details").value_or(Json::object());
  const Json all = details.value("goods", Json::object());
  const std::string key = std::to_string(pid);
  std::optional<Json> product;
  if (all.contains(key) && all[key].is_object()) product = all[key];
  if (auto table = fixtures_.action("mall", "goods")) {
    if (auto row = findGoods(*table, pid)) {
      // Goods without details get their id and an empty picture list here, and the table's fields
      // follow in the loop below.
      if (!product) product = Json{{"goods_id", pid}, {"img", Json::array()}};
      for (const char* field : kTableFields)
        if (row->contains(field)) (*product)[field] = (*row)[field];
    }
  }
  return product;
}

std::optional<ClubMall::Json> ClubMall::answerProduct(const std::string& action, const Json& body,
                                                      const std::string& member) {
  // productNeedsMember doubles as the list of favourite actions, so a new favourite action has to
  // be added there to get past this line.
  if (action != "mall/detail" && action != "mall/comment" && !productNeedsMember(action)) return std::nullopt;

  if (action == "mall/listcollect") {
    std::lock_guard lock(mutex_);
    const auto& mine = favouriteGoodsOf(member);
    // The order is fixed before paging, so the first page holds the latest favourites.
    Json reply{{"array", Json(std::vector<Json>(mine.rbegin(), mine.rend()))}};
    reply::page(reply, body);
    return reply;
  }
  if (action == "mall/delcollect") {
    // The list is parsed before the lock is taken, since it depends on the request alone.
    const std::vector<long long> recs = recIdsOf(reply::text(body, "recs"));
    std::lock_guard lock(mutex_);
    auto& mine = favouriteGoodsOf(member);
    std::erase_if(mine, [&](const Json& r) {
      return std::find(recs.begin(), recs.end(), r.value("rec_id", 0LL)) != recs.end();
    });
    // What remains, newest first, as the list shows it.
    return Json{{"array", Json(std::vector<Json>(mine.rbegin(), mine.rend()))}, {"count", mine.size()}};
  }

  const std::optional<int> pid = intOf(body, "pid");
  // Detail, comment and collect all pass through this lookup, so the code below may dereference
  // pid and product.
  const std::optional<Json> product = pid ? productOf(*pid) : std::nullopt;
  if (!product) return reply::error({{"Msg", "该商品不存在或已下架"}});

  if (action == "mall/detail") return Json{{"array", *product}};

  if (action == "mall/comment") {
    // Each product gets the pool of comments from its own starting point, so that two products differ.
    const Json details = fixtures_.action("mall", "details").value_or(Json::object());
    const Json pool = details.value("comments", Json::array());
    Json rows = Json::array();
    const size_t n = pool.size();
    const size_t count = n == 0 ? 0 : n - size_t(*pid % 5);
    for (size_t k = 0; k < count; ++k) {
      // The index wraps round the pool: with 12 comments, pid 2003 starts at 2003 % 12 = 11 and
      // goes on with 0, 1, 2.
      const Json& c = pool[(k + size_t(*pid)) % n];
      // Times fall as k grows, because count - k shrinks, so the rows come newest first. The last
      // row lies one spacing (98220 seconds) after the product's own start, which pid % 30 shifts
      // by 0 to 29 days for a positive pid.
      rows.push_back({{"user_name", c.value("user_name", "")},
                      {"userimg", "mall/comment/" + std::to_string(c.value("member", 1)) + ".png"},
                      {"add_time", kFirstCommentTime + (long long)(*pid % 30) * 86400 + (long long)(count - k) * kCommentSpacing},
                      {"comment_rank", c.value("comment_rank", 5)},
                      {"content", c.value("content", "")}});
    }
    Json reply{{"array", rows}};
    reply::page(reply, body);
    return reply;
  }

  // "mall/collect"
  std::lock_guard lock(mutex_);
  // The duplicate check and the insertion share one lock, so two simultaneous requests cannot both
  // add the same goods.
  auto& mine = favouriteGoodsOf(member);
  if (std::any_of(mine.begin(), mine.end(), [&](const Json& r) { return hasGoodsId(r, *pid); }))
    return Json{{"return", "该商品已在您的关注列表中"}};
  Json record{{"rec_id", ++nextRecId_}};
  for (const char* field : kListFields)
    if (product->contains(field)) record[field] = (*product)[field];
  mine.push_back(std::move(record));
  return Json{{"return", "关注成功，可在“我的关注”中查看"}};
}

// Call with mutex_ held. A member's entry is created once, and a list emptied by mall/delcollect
// still has its entry, so deleted favourites do not return until resetProduct clears the map.
std::vector<Json>& ClubMall::favouriteGoodsOf(const std::string& member) {
  auto it = favouriteGoods_.find(member);
  if (it != favouriteGoods_.end()) return it->second;
  std::vector<Json>& mine = favouriteGoods_[member];
  const Json seed = fixtures_.action("mall", "listcollect").value_or(Json::object());
  // The fixture's favourites belong to the one member it names; any other uid starts with an empty
  // list.
  if (reply::uidText(seed.value("member", Json())) != member) return mine;
  const Json goods = seed.value("goods", Json::array());
  // Read backwards because the list is kept oldest first: the fixture's first goods get the
  // highest rec_id and are shown first.
  for (auto g = goods.rbegin(); g != goods.rend(); ++g) {
    if (!g->is_number_integer()) continue;
    const std::optional<Json> product = productOf(g->get<int>());
    // Goods that productOf does not know are skipped before a rec_id is taken, so they leave no
    // gap in the numbers.
    if (!product) continue;
    Json record{{"rec_id", ++nextRecId_}};
    for (const char* field : kListFields)
      if (product->contains(field)) record[field] = (*product)[field];
    mine.push_back(std::move(record));
  }
  return mine;
}

// One counter numbers the records of all members, so it may restart only together with the
// clearing of every list.
void ClubMall::resetProduct() {
  favouriteGoods_.clear();
  nextRecId_ = 0;
}

}  // namespace demo
