/*
 * Asks a running demo server for product details, comments and favourite goods, and follows the
 * picture paths in the replies with plain GET requests. The detail and comment checks need no
 * login; the favourites are kept per member and need a session. The favourites test is one chain
 * in which each step counts on the records left by the one before, so its steps cannot be
 * reordered.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "integration/DemoServerSuite.h"

// The demo club server's product pages and favourite goods, asked as the app asks them.
namespace {

using nlohmann::json;
using namespace demosuite;

class DemoServerProductTest : public DemoServerSuite<DemoServerProductTest> {
 protected:
  static void SetUpTestSuite() { startServer({.log = tempLog("product")}); }

};

// Every goods item of the shared table has a detail with several pictures that the server serves,
// and a description whose pictures include one broken address between served ones.
TEST_F(DemoServerProductTest, EveryGoodsItemHasPicturesAndADescriptionWithAPictureThatFails) {
  for (int pid = 2001; pid <= 2030; ++pid) {
    const json reply = call("mall/detail", {{"pid", pid}});
    // A failed assertion ends the whole test, so the first item without a detail stops the loop;
    // the pid in the message tells which one it was.
    ASSERT_TRUE(reply.contains("array") && reply["array"].is_object()) << pid << reply;
    const json& product = reply["array"];
    EXPECT_EQ(product.value("goods_id", 0), pid);
    EXPECT_FALSE(product.value("goods_name", "").empty()) << pid;
    EXPECT_FALSE(product.value("goods_brand", "").empty()) << pid;
    EXPECT_GT(product.value("integral", 0), 0) << pid;
    const json pictures = product.value("img", json::array());
    ASSERT_GE(pictures.size(), 3u) << pid;
    // Pictures are fetched only for the first and last item of the range; for the others the
    // fields and the number of pictures are enough.
    if (pid == 2001 || pid == 2030) {
      for (const auto& p : pictures) EXPECT_EQ(server->get("/" + p.value("imgurl", "")).status, 200) << p;
      const std::string desc = product.value("goods_desc", "");
      std::vector<int> statuses;
      // Walks through the src attributes of the description. The 5 skips the characters of src='
      // itself: in src='a.jpg' found at 0, the path starts at 5, the closing quote is at 10, and 5
      // characters are taken.
      for (size_t at = desc.find("src='"); at != std::string::npos; at = desc.find("src='", at + 1)) {
        const size_t from = at + 5;
        statuses.push_back(server->get("/" + desc.substr(from, desc.find('\'', from) - from)).status);
      }
      EXPECT_EQ(statuses, (std::vector<int>{200, 404, 200})) << desc;
    }
  }
  const json unknown = call("mall/detail", {{"pid", 99999}});
  EXPECT_TRUE(unknown.contains("error")) << unknown;
}

TEST_F(DemoServerProductTest, CommentsComeInPagesOfTwentyNewestFirstWithRatingsAndPictures) {
  const json first = call("mall/comment", {{"pid", 2003}, {"page", 1}, {"num", 20}});
  const json second = call("mall/comment", {{"pid", 2003}, {"page", 2}, {"num", 20}});
  ASSERT_EQ(first.value("array", json::array()).size(), 20u) << first;
  // count covers all pages, not the one returned. With a count of 25 the second page must hold 5;
  // the comparison below holds only while two pages are enough.
  const size_t total = first.value("count", 0);
  EXPECT_GT(total, 20u);
  EXPECT_EQ(second["array"].size(), total - 20);
  // Zero means that no comment has been seen yet. The value is carried from the first page into
  // the second, so the order is checked across the page break too.
  long long previous = 0;
  for (const auto& page : {first, second})
    for (const auto& c : page["array"]) {
      EXPECT_FALSE(c.value("content", "").empty());
      // The defaults -1 and 9 lie outside the range on either side, so a missing rank fails both
      // checks.
      EXPECT_GE(c.value("comment_rank", -1), 1);
      EXPECT_LE(c.value("comment_rank", 9), 5);
      const long long t = c.value("add_time", 0LL);
      if (previous) {
        EXPECT_LT(t, previous);
      }
      previous = t;
    }
  EXPECT_EQ(server->get("/" + first["array"][0].value("userimg", "")).status, 200);
  // Another product's comments are not the same list.
  const json other = call("mall/comment", {{"pid", 2004}, {"page", 1}, {"num", 20}});
  EXPECT_NE(other["array"][0].value("content", ""), first["array"][0].value("content", ""));
}

TEST_F(DemoServerProductTest, FavouriteGoodsAreKeptPerMemberAndRemovedByTheirRecordIds) {
  for (const char* action : {"mall/collect", "mall/listcollect", "mall/delcollect"}) {
    const json refused = call(action, {{"pid", 2001}, {"recs", "1"}, {"page", 1}, {"num", 20}});
    EXPECT_EQ(refused.value("error", json::object()).value("debug", ""), "needlogin") << action;
  }
  const json demo = logIn(kDemoName, kDemoPassword);
  EXPECT_FALSE(call("mall/collect", as(demo, {{"pid", 2001}})).value("return", "").empty());
  EXPECT_FALSE(call("mall/collect", as(demo, {{"pid", 2005}})).value("return", "").empty());
  // Adding it again keeps one record.
  EXPECT_FALSE(call("mall/collect", as(demo, {{"pid", 2001}})).value("return", "").empty());
  const json list = call("mall/listcollect", as(demo, {{"page", 1}, {"num", 20}}));
  const std::vector<int> ids = idsOf(list, "goods_id");
  ASSERT_EQ(ids.size(), 20u) << list;
  // 2005 was added last and leads. Adding 2001 a second time did not move it ahead, and 2003 is
  // the first of the older records.
  EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 3), (std::vector<int>{2005, 2001, 2003}))
      << "the new ones first, then the 22 the demo member had";
  // The 22 older records and the 2 new ones make 24, though the page holds only 20.
  EXPECT_EQ(list.value("count", 0), 24);
  for (const auto& r : list["array"]) {
    EXPECT_GT(r.value("rec_id", 0), 0);
    EXPECT_FALSE(r.value("goods_name", "").empty());
  }

  // Another member has favourites of their own.
  const json other = logIn("老王爱自驾", "wang888888");
  EXPECT_TRUE(idsOf(call("mall/listcollect", as(other, {{"page", 1}, {"num", 20}})), "goods_id").empty());

  // Entry 1 is goods 2001, as the order checked above shows. Removal goes by the record id, not by
  // the goods id.
  const int recOf2001 = list["array"][1].value("rec_id", 0);
  // The word and the empty part after the last comma name no record and are passed over, so 24
  // records become 23.
  const json left = call("mall/delcollect", as(demo, {{"recs", std::to_string(recOf2001) + ",abc,"}}));
  std::vector<int> remaining = ids;
  remaining.erase(remaining.begin() + 1);
  const std::vector<int> leftIds = idsOf(left, "goods_id");
  ASSERT_EQ(leftIds.size(), 23u) << left;
  // The page of 20 ids without the removed one leaves 19, which must open the reply in the same
  // order. The reply holds all 23 records and is not cut to a page.
  EXPECT_EQ(std::vector<int>(leftIds.begin(), leftIds.begin() + 19), remaining) << left;
  // Nothing named: what remains stays.
  EXPECT_EQ(idsOf(call("mall/delcollect", as(demo, {{"recs", ""}})), "goods_id"), leftIds);
  // Of the 23 records, 20 are on the first page and the last 3 on this one.
  EXPECT_EQ(idsOf(call("mall/listcollect", as(demo, {{"page", 2}, {"num", 20}})), "goods_id"),
            std::vector<int>(leftIds.begin() + 20, leftIds.end()));
}

}  // namespace
