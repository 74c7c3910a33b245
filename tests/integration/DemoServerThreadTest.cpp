/*
 * Asks a real demo server process for thread pages and favourites and checks the JSON that comes
 * back. threadPage posts the request, and posts and floors unpack the reply, whose array holds the
 * thread's header first and the object with its posts second. The expected ids, titles and floors
 * come from the data the server starts with, so a change there changes the numbers here. Some
 * tests add replies and favourites; the reset before each test keeps those out of the others.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "integration/DemoServerSuite.h"

// The demo club server's thread pages and favourites, asked as the thread detail asks.
namespace {

using nlohmann::json;
using namespace demosuite;

// Posts asked for per page. The 14 posts of thread 8126 therefore come as 6, 6 and 2.
constexpr int kPage = 6;

class DemoServerThreadTest : public DemoServerSuite<DemoServerThreadTest> {
 protected:
  // Hides the base's SetUpTestSuite to name a log. resetEachTest keeps its default of true, which
  // the tests that write depend on.
  static void SetUpTestSuite() { startServer({.log = tempLog("thread")}); }

  // `extra` is merged last, so a key in it replaces the one set here; the starter's tab passes its
  // `authorid` this way.
  static json threadPage(int tid, int page, json extra = json::object()) {
    json body = {{"tid", tid}, {"page", page}, {"num", kPage}};
    body.update(extra);
    return call("community/viewthread", body);
  }
  // Works on a thread reply only: a refusal has no `array` to index, so callers that may get one
  // check for it first. A second element without `post` gives an empty list.
  static json posts(const json& reply) { return reply["array"][1].value("post", json::array()); }
  // A post's `item` is its floor, its place in the whole thread rather than on the page. A post
  // without one shows up as 0 and fails the comparison.
  static std::vector<int> floors(const json& reply) {
    std::vector<int> out;
    for (const auto& p : posts(reply)) out.push_back(p.value("item", 0));
    return out;
  }
  // Logs in anew at each call, so a test can take a new session after a reset.
  static json member() {
    return sessionOf(loginReply(kDemoName, kDemoPassword));
  }
  static std::vector<std::string> codes() {
    std::vector<std::string> out;
    const json tables = call("general/kstatic");
    for (const auto& s : tables["array"].value("smiley", json::array())) out.push_back(s.value("code", ""));
    return out;
  }
};

TEST_F(DemoServerThreadTest, AThreadComesInPagesOfSixUnderItsHeader) {
  const json first = threadPage(8126, 1);
  ASSERT_TRUE(first["array"].is_array()) << first.dump();
  ASSERT_EQ(first["array"].size(), 2u);
  const json& head = first["array"][0];
  EXPECT_EQ(head.value("subject", ""), "S7四驱模式冬天实测，雪地表现超出预期");
  EXPECT_EQ(head.value("name", ""), "S7用车心得");
  EXPECT_EQ(head.value("fid", 0), 111);
  EXPECT_EQ(head.value("digest", 0), 1);
  for (const char* key : {"views", "replies", "highlight", "rate", "attachment"}) EXPECT_TRUE(head[key].is_number()) << key;
  EXPECT_FALSE(head.contains("post"));
  EXPECT_EQ(floors(first), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(posts(first)[0].value("authorid", 0), 30215) << "the starter's post first";

  EXPECT_EQ(floors(threadPage(8126, 2)), (std::vector<int>{7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(floors(threadPage(8126, 3)), (std::vector<int>{13, 14}));
  EXPECT_TRUE(posts(threadPage(8126, 4)).empty()) << "past the end: the header and no posts";
}

TEST_F(DemoServerThreadTest, PostsHaveSeveralAuthorsPicturesBetweenParagraphsAndTheClubsEmoticons) {
  const std::vector<std::string> table = codes();
  ASSERT_FALSE(table.empty());
  // The raw string needs its `re` delimiter because the pattern itself contains a bracket followed
  // by a quote. Group 1 is the picture's address.
  const std::regex picture(R"re(<img [^>]*src="([^"]+)")re");
  std::set<int> authors;
  std::set<std::string> addresses;
  int coded = 0;
  for (int tid : {8126, 8129, 8119, 8123, 8110}) {
    // Three pages of six reach the first 18 posts of a thread; a page past the end adds nothing.
    for (int page = 1; page <= 3; ++page) {
      for (const auto& p : posts(threadPage(tid, page))) {
        SCOPED_TRACE(p.dump());
        for (const char* key : {"author", "carname", "message"}) EXPECT_FALSE(p.value(key, "").empty()) << key;
        EXPECT_GT(p.value("dateline", 0), 1400000000);
        authors.insert(p.value("authorid", 0));
        const std::string message = p.value("message", "");
        // The iterator points into `message`, which must stay a named string for as long as the
        // loop runs.
        for (std::sregex_iterator m(message.begin(), message.end(), picture), end; m != end; ++m)
          addresses.insert((*m)[1]);
        // Adds one for each code a post contains, however often it repeats there.
        for (const std::string& c : table) coded += message.find(c) != std::string::npos;
        // Every code-like mark a post holds is one of the table's.
        for (std::size_t at = message.find('['); at != std::string::npos; at = message.find('[', at + 1)) {
          // In "ok[x]" the bracket is at 2 and its end at 4, so 4 - 2 + 1 = 3 characters, "[x]".
          // Without a closing bracket the arithmetic wraps round and does not cut out a closed
          // code.
          const std::string code = message.substr(at, message.find(']', at) - at + 1);
          EXPECT_NE(std::find(table.begin(), table.end(), code), table.end()) << code;
        }
      }
    }
  }
  EXPECT_GE(authors.size(), 6u);
  EXPECT_GE(coded, 10);
  EXPECT_GE(addresses.size(), 6u);
  // Posts hold addresses relative to the server's root, hence the slash in front.
  for (const std::string& address : addresses) EXPECT_EQ(server->get("/" + address).status, 200) << address;
}

TEST_F(DemoServerThreadTest, TheStartersTabListsOnlyTheStartersPostsWithTheirFloors) {
  const json reply = threadPage(8126, 1, {{"authorid", 30215}});
  EXPECT_EQ(reply["array"][0].value("subject", ""), "S7四驱模式冬天实测，雪地表现超出预期");
  // The filter keeps the floors of the full thread; the four posts are not renumbered 1 to 4.
  EXPECT_EQ(floors(reply), (std::vector<int>{1, 3, 6, 10}));
  for (const auto& p : posts(reply)) EXPECT_EQ(p.value("authorid", 0), 30215);
  EXPECT_EQ(floors(threadPage(8126, 1, {{"authorid", "30215"}})), floors(reply)) << "the id as text";
}

TEST_F(DemoServerThreadTest, EveryListedThreadOpensAndAnUnknownOneIsRefused) {
  // The list is asked with both ids present but null, and must still come back filled.
  const json boards = call("community/listthread", {{"fid", 111}, {"authorid", nullptr}, {"userid", nullptr}});
  ASSERT_FALSE(boards["array"].empty());
  for (const auto& t : boards["array"]) {
    SCOPED_TRACE(t.dump());
    const json reply = threadPage(t.value("tid", 0), 1);
    ASSERT_TRUE(reply["array"].is_array());
    EXPECT_EQ(reply["array"][0].value("subject", ""), t.value("subject", ""));
    EXPECT_EQ(reply["array"][0].value("fid", 0), 111) << "the board that lists it";
    EXPECT_EQ(reply["array"][0].value("name", ""), "S7用车心得");
    ASSERT_FALSE(posts(reply).empty());
    EXPECT_EQ(posts(reply)[0].value("authorid", 0), t.value("authorid", 0));
  }
  // An unknown number, a text and a null. They go through call directly because threadPage takes
  // only an int.
  for (const json& tid : {json(99999), json("abc"), json(nullptr)}) {
    const json reply = call("community/viewthread", {{"tid", tid}, {"page", 1}, {"num", kPage}});
    EXPECT_FALSE(reply.contains("array")) << tid;
    EXPECT_FALSE(reply["error"].value("msg", "").empty()) << tid;
  }
}

TEST_F(DemoServerThreadTest, AFavouriteNeedsAMemberAndTakesAThreadOnce) {
  // A `userid` in the body does not stand in for a login: without the session fields the server
  // refuses.
  const json anonymous = call("community/fav", {{"tid", 8125}, {"description", ""}, {"userid", 1}});
  EXPECT_EQ(anonymous["error"].value("debug", ""), "needlogin");

  json body = member();
  // The favourite's `userid` repeats the `uid` of the session. call takes the body by value, so
  // the same object can be sent again with just the `tid` changed.
  body.update({{"tid", 8125}, {"description", ""}, {"userid", body["uid"]}});
  const json added = call("community/fav", body);
  EXPECT_FALSE(added.contains("error")) << added.dump();
  const json again = call("community/fav", body);
  EXPECT_FALSE(again["error"].value("msg", "").empty()) << "the thread is a favourite once";
  body["tid"] = 8124;
  EXPECT_FALSE(call("community/fav", body).contains("error")) << "another thread is added";
  body["tid"] = 8129;
  EXPECT_TRUE(call("community/fav", body).contains("error")) << "the demo member follows this one from the start";
  body["tid"] = 99999;
  EXPECT_TRUE(call("community/fav", body).contains("error")) << "no thread, no favourite";

  // A reset forgets the run's favourites.
  ASSERT_TRUE(server->control({{"reset", true}}));
  json fresh = member();
  fresh.update({{"tid", 8125}, {"description", ""}, {"userid", fresh["uid"]}});
  // The same thread was refused as a duplicate before the reset, so its acceptance shows that the
  // list was cleared.
  EXPECT_FALSE(call("community/fav", fresh).contains("error"));
}

// The other half of the forum: what members post in the run, the favourites they list,
// and the threads of the driver groups' discussions, all open as threads.
TEST_F(DemoServerThreadTest, RepliesOfTheRunFavouritesAndGroupThreadsMeetInTheThreadPage) {
  json body = member();
  const json before = threadPage(8129, 1, body);
  ASSERT_TRUE(before["array"].is_array());
  // `count` is the number of posts in the whole thread, not on this page.
  const int postsBefore = before.value("count", 0);
  json reply = body;
  reply.update({{"fid", 11}, {"tid", 8129}, {"subject", ""}, {"message", "同款油耗，市区九个多[微笑]"}});
  ASSERT_FALSE(call("community/replythread", reply).contains("error"));
  // The page that holds the new last floor, n + 1 posts rounded up to pages of six. With 12 posts
  // before, 18 / 6 = 3 and floor 13 opens page 3; with 11, 17 / 6 = 2 and floor 12 still ends page
  // 2.
  const json after = threadPage(8129, (postsBefore + kPage) / kPage, body);
  ASSERT_EQ(after.value("count", 0), postsBefore + 1);
  // Copied, since posts returns a temporary that is gone after this line.
  const json last = posts(after).back();
  EXPECT_EQ(last.value("item", 0), postsBefore + 1) << "the next floor";
  EXPECT_EQ(last.value("author", ""), "kavlo_demo");
  EXPECT_NE(last.value("message", "").find("[微笑]"), std::string::npos);

  // A favourite added from the thread page is listed after the ones the member had.
  json fav = body;
  fav.update({{"tid", 8123}, {"description", ""}, {"userid", body["uid"]}});
  ASSERT_FALSE(call("community/fav", fav).contains("error"));
  json list = body;
  list.update({{"page", 1}, {"num", 20}});
  std::set<int> listed;
  const json favourites = call("community/favthread", list);
  for (const auto& f : favourites["array"]) listed.insert(f.value("tid", 0));
  EXPECT_TRUE(listed.count(8123)) << "the new favourite";
  EXPECT_TRUE(listed.count(8129)) << "a favourite the member had from the start";

  // A thread of a group's discussion opens with the group as its board.
  const json group = threadPage(9624, 1);
  ASSERT_TRUE(group["array"].is_array()) << group.dump();
  EXPECT_EQ(group["array"][0].value("fid", 0), 501);
  EXPECT_EQ(group["array"][0].value("name", ""), "上海S7车友圈");
  EXPECT_FALSE(posts(group).empty());
}

}  // namespace
