/*
 * Asks the forum for its board tree, thread lists, hot posts and categories, and checks that the
 * replies agree with one another. boardPage builds the thread list request for a board,
 * expectThreads checks the rows of a reply, and idsOf turns a page into thread ids for comparing
 * order and overlap. One server is started for the suite. The tests read without a session except
 * the last, which logs in to list a member's own threads and post a new one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "integration/DemoServerSuite.h"

// The demo club server's forum, asked as the app asks it, against the real server process.
namespace {

using nlohmann::json;
using namespace demosuite;

// Sent as num and also expected as the size of a full page, so the two stay in step.
constexpr int kPage = 20;

class DemoServerForumTest : public DemoServerSuite<DemoServerForumTest> {
 protected:
  static void SetUpTestSuite() { startServer({.log = tempLog("forum")}); }

  // A board's page as the thread list asks for it (board mode, no author).
  static json boardPage(int fid, int page, json order = json::object()) {
    json body = {{"fid", fid}, {"authorid", nullptr}, {"userid", nullptr}, {"page", page}, {"num", kPage}};
    // Keys in order are added to the body or replace the same key in it, as {"isdigest", 1} does
    // for the digest tab.
    body.update(order);
    return call("community/listthread", body);
  }
  static bool needsLogin(const json& reply) {
    return reply.contains("error") && reply["error"].value("debug", "") == "needlogin";
  }
  static bool isChinese(const std::string& s) {
    // In UTF-8 the common Chinese characters begin at U+4E00, whose first byte is 0xE4. The cast
    // matters where char is signed: 0xE4 would read as -28 and never pass. One such byte is
    // enough, so mixed text counts too.
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xE4; });
  }
  // Checks the fields the thread list reads, for every thread of a reply.
  static void expectThreads(const json& reply) {
    // A reply without an array gives no rows and passes, so callers check for emptiness
    // themselves.
    for (const auto& t : reply.value("array", json::array())) {
      SCOPED_TRACE(t.dump());
      EXPECT_GT(t.value("tid", 0), 0);
      EXPECT_TRUE(isChinese(t.value("subject", "")));
      EXPECT_FALSE(t.value("author", "").empty());
      EXPECT_TRUE(t["replies"].is_number_integer());
      EXPECT_EQ(t.value("date", "").size(), 16u) << "YYYY-MM-DD HH:MM";
      EXPECT_TRUE(t["digest"] == 0 || t["digest"] == 1);
      EXPECT_TRUE(t["dateline"].is_number_integer());
    }
  }
};

TEST_F(DemoServerForumTest, TheBoardTreeComesUnderDateAndAgreesWithTheThreadLists) {
  const json forum = call("community/forum", {{"status", 1}});
  ASSERT_TRUE(forum.contains("date") && forum["date"].is_array()) << forum;
  EXPECT_FALSE(forum.contains("array"));
  ASSERT_GE(forum["date"].size(), 2u);
  std::set<int> fids;
  int withSubBoards = 0, withoutSubBoards = 0;
  for (const auto& group : forum["date"]) {
    EXPECT_TRUE(isChinese(group.value("name", "")));
    ASSERT_FALSE(group["sec"].empty());
    for (const auto& board : group["sec"]) {
      SCOPED_TRACE(board.value("name", ""));
      // Boards and sub-boards go into one set, so an id used twice fails at either level.
      EXPECT_TRUE(fids.insert(board.value("fid", 0)).second) << "board ids are unique";
      (board["thd"].empty() ? withoutSubBoards : withSubBoards)++;
      int inSubBoards = 0;
      for (const auto& sub : board["thd"]) {
        EXPECT_TRUE(fids.insert(sub.value("fid", 0)).second);
        // The count the picker shows is what the sub-board lists.
        EXPECT_EQ(boardPage(sub.value("fid", 0), 1).value("count", -1), sub.value("threads", -2));
        inSubBoards += sub.value("threads", 0);
      }
      // A board's own list leaves out its sub-boards' threads, while its threads figure includes
      // them: 30 of its own with sub-boards of 10 and 5 must show 45. The defaults -1 and -2
      // differ, so two missing fields can't match.
      EXPECT_EQ(boardPage(board.value("fid", 0), 1).value("count", -1) + inSubBoards, board.value("threads", -2));
    }
  }
  // Both kinds of board must occur, or one of the cases above would go unchecked.
  EXPECT_GT(withSubBoards, 0);
  EXPECT_GT(withoutSubBoards, 0);

  // The driver groups' categories are a tree of their own.
  const json groups = call("community/forum", {{"status", 3}});
  ASSERT_TRUE(groups.contains("date")) << groups;
  EXPECT_NE(groups["date"], forum["date"]);
}

TEST_F(DemoServerForumTest, ABoardPagesThroughItsThreadsTwentyAtATime) {
  const json first = boardPage(111, 1);
  ASSERT_FALSE(first.contains("error")) << first;
  // Two full pages take 40 threads, so 45 leaves at least 5 for page 3.
  EXPECT_GE(first.value("count", 0), 45) << "page 3 exists";
  ASSERT_EQ(first["array"].size(), size_t(kPage));
  expectThreads(first);
  const json second = boardPage(111, 2);
  const json third = boardPage(111, 3);
  ASSERT_EQ(second["array"].size(), size_t(kPage));
  expectThreads(second);
  EXPECT_GT(third["array"].size(), 0u);

  // Pages never share a thread, and page 2 continues where page 1 ended (newest first).
  std::vector<int> all = idsOf(first, "tid");
  for (const json* page : {&second, &third}) {
    const std::vector<int> more = idsOf(*page, "tid");
    all.insert(all.end(), more.begin(), more.end());
  }
  // The set drops duplicates, so equal sizes mean no id came twice.
  EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), all.size());
  EXPECT_GE(first["array"].back().value("dateline", 0), second["array"].front().value("dateline", 0));
  // Page 9 starts after 160 threads, so this holds only while the board has no more than that.
  EXPECT_TRUE(boardPage(111, 9)["array"].empty());

  // Pictures, replies and authors vary as in a living forum.
  std::set<std::string> authors;
  int withPicture = 0, unanswered = 0, busy = 0;
  for (const json* page : {&first, &second, &third})
    for (const auto& t : (*page)["array"]) {
      authors.insert(t.value("author", ""));
      withPicture += !t.value("pic", "").empty();
      // The default of -1 keeps a thread without a replies field from counting as unanswered.
      unanswered += t.value("replies", -1) == 0;
      busy += t.value("replies", 0) >= 1000;
    }
  EXPECT_GE(authors.size(), 5u);
  EXPECT_GT(withPicture, 0);
  EXPECT_GT(unanswered, 0);
  EXPECT_GT(busy, 0);
  for (const json* page : {&first, &second, &third})
    for (const auto& t : (*page)["array"])
      if (!t.value("pic", "").empty()) {
        EXPECT_EQ(server->get("/" + t.value("pic", "")).status, 200) << t.value("pic", "");
        // Only the first picture of each page is fetched; break leaves the inner loop.
        break;
      }
}

TEST_F(DemoServerForumTest, TheThreeTabsAskForThreeOrders) {
  const json newest = boardPage(111, 1);
  const json latestReply = boardPage(111, 1, {{"orderpost", 1}});
  const json digest = boardPage(111, 1, {{"isdigest", 1}});
  // Compares the ids in sequence, so the same threads in another order are enough to differ.
  EXPECT_NE(idsOf(newest, "tid"), idsOf(latestReply, "tid"));
  // True when no row has a smaller value than the one after it; ties pass, and so does a list of
  // one row or none.
  const auto sortedBy = [](const json& reply, const char* key) {
    const auto& a = reply["array"];
    for (size_t i = 1; i < a.size(); ++i)
      if (a[i - 1].value(key, 0) < a[i].value(key, 0)) return false;
    return true;
  };
  EXPECT_TRUE(sortedBy(newest, "dateline"));
  EXPECT_TRUE(sortedBy(latestReply, "lastpost"));
  ASSERT_FALSE(digest["array"].empty());
  for (const auto& t : digest["array"]) EXPECT_EQ(t.value("digest", 0), 1) << t.dump();
  // The count must follow the filter too, and the board must hold some threads that are not
  // digest.
  EXPECT_LT(digest.value("count", 0), newest.value("count", 0));
}

TEST_F(DemoServerForumTest, HotPostsAndCategoriesWithTheirListings) {
  const json hot = call("community/hotthread");
  ASSERT_GE(hot.value("array", json::array()).size(), 8u) << hot;
  int withoutPicture = 0;
  for (const auto& t : hot["array"]) {
    SCOPED_TRACE(t.dump());
    EXPECT_TRUE(isChinese(t.value("subject", "")));
    EXPECT_TRUE(isChinese(t.value("tags", "")));
    EXPECT_TRUE(isChinese(t.value("tname", "")));
    EXPECT_FALSE(t.value("author", "").empty());
    EXPECT_TRUE(t["replies"].is_number_integer());
    if (t.value("pic", "").empty()) ++withoutPicture;
    else EXPECT_EQ(server->get("/" + t.value("pic", "")).status, 200);
  }
  // Exactly one hot post goes without a picture, so adding another such row to the data means
  // changing this number.
  EXPECT_EQ(withoutPicture, 1);

  const json cates = call("community/hotcate");
  ASSERT_GE(cates.value("array", json::array()).size(), 4u) << cates;
  for (const auto& c : cates["array"]) {
    SCOPED_TRACE(c.dump());
    EXPECT_TRUE(isChinese(c.value("name", "")));
    EXPECT_EQ(server->get("/" + c.value("img", "")).status, 200);
    const json listing =
        call("community/listcatethread", {{"tid", c["tid"]}, {"name", c["name"]}, {"page", 1}, {"num", kPage}});
    EXPECT_FALSE(listing.value("array", json::array()).empty());
    expectThreads(listing);
  }
  // The busiest category has a second page of its own.
  const json cate = cates["array"][1];
  const json page1 = call("community/listcatethread", {{"tid", cate["tid"]}, {"name", cate["name"]}, {"page", 1}, {"num", kPage}});
  const json page2 = call("community/listcatethread", {{"tid", cate["tid"]}, {"name", cate["name"]}, {"page", 2}, {"num", kPage}});
  ASSERT_EQ(page1["array"].size(), size_t(kPage));
  ASSERT_FALSE(page2["array"].empty());
  const auto a = idsOf(page1, "tid"), b = idsOf(page2, "tid");
  for (int t : b) EXPECT_EQ(std::find(a.begin(), a.end(), t), a.end());
}

TEST_F(DemoServerForumTest, MemberActionsAskForALoginAndAnAuthorsThreadsNeedTheSession) {
  for (const char* action : {"community/newthread", "community/replythread", "community/fav", "community/favthread",
                             "community/delfavthread"})
    EXPECT_TRUE(needsLogin(call(action, {{"tid", 8100}, {"fid", 11}}))) << action;
  const json mine = {{"fid", 0}, {"authorid", "10086"}, {"userid", nullptr}, {"page", 1}, {"num", kPage}};
  EXPECT_TRUE(needsLogin(call("community/listthread", mine)));
  // Reading the forum needs no session.
  EXPECT_FALSE(boardPage(11, 1).contains("error"));

  const json session = loginReply(kDemoName, kDemoPassword);
  ASSERT_FALSE(session.contains("error")) << session;
  // The same request as the refused one plus uid and passkey, so the session alone makes the
  // difference.
  json asMember = mine;
  asMember["uid"] = session["uid"];
  asMember["passkey"] = session["passkey"];
  const json own = call("community/listthread", asMember);
  ASSERT_FALSE(own.value("array", json::array()).empty()) << own;
  // The id goes out as the string "10086" and comes back as a number.
  for (const auto& t : own["array"]) EXPECT_EQ(t.value("authorid", 0), 10086) << t.dump();
  json post = {{"fid", 11}, {"subject", "新帖"}, {"message", "内容"}, {"uid", session["uid"]}, {"passkey", session["passkey"]}};
  EXPECT_FALSE(call("community/newthread", post).value("return", "").empty());
}

}  // namespace
