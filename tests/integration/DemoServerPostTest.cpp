/*
 * Writes to the forum of a running demo server and checks each write by reading it back through
 * the board listing, the search or the favourites list. The suite starts the server once, and each
 * test logs the demo member in first, because the member calls take their session from that
 * login's reply. A test recognises its own thread by the tid the server returned for it. A test
 * that resets the server halfway logs in anew before it asks for anything of the member's again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/runtime/Base64.h"
#include "integration/DemoServerSuite.h"

// The demo club server's writing half of the forum, asked as the app asks it: new threads and
// replies with a picture, the listing that shows them, the search, and the member's favourites.
namespace {

using nlohmann::json;
using namespace demosuite;

// Asked for as authorid together with fid 0 to list the member's own threads, so it must be the
// uid of the account that kDemoName logs in to.
constexpr int kDemoUid = 10086;
constexpr int kBoard = 112;  // a board of the demo forum with a few threads
// Read only to show that a thread written to kBoard does not turn up on another board.
constexpr int kOtherBoard = 113;
constexpr int kThreadOfBoard = 8122;  // a thread of that board, with 3 replies

// Adds the logged-in demo member and the forum requests to the shared suite. Helpers that need no
// session are static; those that act for the member read demo and work only after SetUp.
class DemoServerPostTest : public DemoServerSuite<DemoServerPostTest> {
 protected:
  static void SetUpTestSuite() { startServer({.log = tempLog("posts")}); }
  // The base SetUp comes first. A fatal failure in it leaves only the function where it happened,
  // so it has to be asked for here, or the login would run on after a failed start.
  void SetUp() override {
    DemoServerSuite::SetUp();
    if (HasFatalFailure()) return;
    demo = login(kDemoName, kDemoPassword);
    ASSERT_TRUE(demo.contains("passkey")) << demo.dump();
  }

  static json login(const std::string& name, const std::string& password) {
    return loginReply(name, password, "device-1");
  }
  // Takes the body by value because the session is added to it; the stored login reply stays
  // unchanged for the next request.
  json asDemo(json body) const { return as(demo, std::move(body)); }
  // A request as the editor sends it: no picture unless given.
  json newThread(const std::string& subject, const std::string& message, json picbit = nullptr) const {
    // The thread goes to kBoard, so callers look for it with boardPage(kBoard). Without a picture,
    // picbit is sent as a JSON null rather than left out.
    return call("community/newthread", asDemo({{"fid", kBoard}, {"subject", subject}, {"message", message},
                                               {"picbit", picbit}, {"clientip", "192.168.1.100"}}));
  }
  // Asks without a session and for the first twenty threads only, so a thread further down counts
  // as absent to the callers.
  static json boardPage(int fid) {
    return call("community/listthread",
                {{"fid", fid}, {"authorid", nullptr}, {"userid", nullptr}, {"page", 1}, {"num", 20}});
  }
  // Returns a copy, so the result outlives the reply it came from. A tid that is not on the page
  // and a reply without an array both give nullopt.
  static std::optional<json> threadOf(const json& reply, long long tid) {
    for (const auto& t : reply.value("array", json::array()))
      if (t.value("tid", 0LL) == tid) return t;
    return std::nullopt;
  }
  // A file that cannot be opened gives an empty string; the caller checks the size before using
  // it.
  static std::string pictureBytes() {
    std::ifstream in(std::string(SORVANI_BINARY_DIR) +
                         "/tools/demo-server/fixtures/pictures/attachment/forum/thread/lake.jpg",
                     std::ios::binary);
    // Stream buffer iterators copy the raw bytes without skipping white space, which the later
    // byte for byte comparison relies on. The empty braces are the end of the stream.
    return {std::istreambuf_iterator<char>(in), {}};
  }

  json demo;
};

// The fields for writing a thread and a reply are filled in, so for those two calls the session is
// all that is lacking.
TEST_F(DemoServerPostTest, WritingAndFavouritesNeedASession) {
  for (const char* action : {"community/newthread", "community/replythread", "community/favthread",
                             "community/delfavthread"}) {
    SCOPED_TRACE(action);
    const json reply = call(action, {{"fid", kBoard}, {"tid", kThreadOfBoard}, {"subject", "标题"}, {"message", "内容"}});
    ASSERT_TRUE(reply.contains("error"));
    EXPECT_EQ(reply["error"].value("debug", ""), "needlogin");
  }
}

// Each case spoils one thing and keeps the others valid, so the expected message points to that
// field alone. The closing check takes any tid of 90000 or more on the board as a thread that was
// kept.
TEST_F(DemoServerPostTest, EmptyFieldsAndBrokenPicturesAreRefusedWithTheServersMessage) {
  struct Case {
    const char* action;
    json fields;
    const char* message;
  };
  // Correct Base64 around bytes the server does not take as a picture. It gets past decoding,
  // unlike the case with a malformed string, yet must end in the same message.
  const std::string notAPicture = platform::runtime::Base64::encode(std::string_view("GIF89a not ours"));
  // A message of only spaces and a line break counts as empty. The session is valid in all cases,
  // so none is refused for want of a login.
  for (const Case& c : {
           Case{"community/newthread", {{"fid", kBoard}, {"subject", "标题"}, {"message", ""}}, "帖子内容不能为空"},
           Case{"community/newthread", {{"fid", kBoard}, {"subject", "标题"}, {"message", " \n "}}, "帖子内容不能为空"},
           Case{"community/newthread", {{"fid", kBoard}, {"subject", ""}, {"message", "内容"}}, "帖子标题不能为空"},
           Case{"community/newthread", {{"fid", 0}, {"subject", "标题"}, {"message", "内容"}}, "请选择要发帖的版块"},
           Case{"community/replythread", {{"fid", kBoard}, {"tid", kThreadOfBoard}, {"message", ""}}, "帖子内容不能为空"},
           Case{"community/replythread", {{"fid", kBoard}, {"tid", 123}, {"message", "内容"}}, "该帖子不存在或已被删除"},
           Case{"community/newthread",
                {{"fid", kBoard}, {"subject", "标题"}, {"message", "内容"}, {"picbit", "不是Base64!"}},
                "图片数据有误，请重新选择图片"},
           Case{"community/newthread",
                {{"fid", kBoard}, {"subject", "标题"}, {"message", "内容"}, {"picbit", notAPicture}},
                "图片数据有误，请重新选择图片"},
       }) {
    SCOPED_TRACE(c.fields.dump());
    EXPECT_EQ(refusalOf(call(c.action, asDemo(c.fields))), c.message);
  }
  // Nothing refused was kept.
  for (const auto& t : boardPage(kBoard)["array"]) EXPECT_LT(t.value("tid", 0), 90000);
}

TEST_F(DemoServerPostTest, ANewThreadWithAPictureIsListedFirstOnItsBoardOnlyAndServesThePicture) {
  const std::string bytes = pictureBytes();
  // Shows that the picture file was really read before its bytes are sent and compared.
  ASSERT_GT(bytes.size(), 100u);
  const json reply = newThread("冬季胎压多少合适？", "早上冷车胎压报警[疑问]<b>求助</b>",
                               platform::runtime::Base64::encode(std::string_view(bytes)));
  ASSERT_FALSE(reply.contains("error")) << reply.dump();
  EXPECT_EQ(reply.value("return", ""), "发帖成功，获得2个K币");
  const long long tid = reply.value("tid", 0LL);

  const json listed = boardPage(kBoard);
  ASSERT_FALSE(listed["array"].empty());
  const json& first = listed["array"][0];
  EXPECT_EQ(first.value("tid", 0LL), tid) << "the newest thread comes first";
  EXPECT_EQ(first.value("subject", ""), "冬季胎压多少合适？");
  EXPECT_EQ(first.value("author", ""), "kavlo_demo");
  // The default of -1 makes a missing field fail, which a default of 0 would hide.
  EXPECT_EQ(first.value("replies", -1), 0);
  // The time of writing differs from run to run, so only the length of the text is compared.
  EXPECT_EQ(first.value("date", "").size(), 16u);
  EXPECT_EQ(first.value("attachment", 0), 1);
  EXPECT_FALSE(threadOf(boardPage(kOtherBoard), tid));

  // The picture is served under the path the thread names, byte for byte.
  const std::string path = first.value("pic", "");
  // With an empty path the request below would ask for the server's root instead of a picture.
  ASSERT_FALSE(path.empty());
  const auto served = server->get("/" + path);
  EXPECT_EQ(served.status, 200);
  EXPECT_EQ(served.body, bytes);

  // The log notes the decoded size once, beside the request that carried the Base64 text.
  const auto log = server->requestLog();
  // Both the note and the size must match. The size is that of the decoded bytes: 300 bytes travel
  // as 400 Base64 characters, and a line giving 400 would not be counted.
  const auto notes = std::count_if(log.begin(), log.end(), [&](const json& line) {
    return line.value("note", "") == "picbit decoded" && line.value("bytes", 0u) == bytes.size();
  });
  EXPECT_EQ(notes, 1);

  // The listing of the member's own threads has it too; a reset forgets it.
  const json own = call("community/listthread", asDemo({{"fid", 0}, {"authorid", kDemoUid}, {"page", 1}, {"num", 20}}));
  // Board 0 with an authorid lists by author, so the thread is found without naming its board.
  EXPECT_TRUE(threadOf(own, tid));
  ASSERT_TRUE(server->control({{"reset", true}}));
  EXPECT_FALSE(threadOf(boardPage(kBoard), tid));
}

TEST_F(DemoServerPostTest, AMembersMarkupIsStoredAsText) {
  const json reply = newThread("<img src='x.jpg'>标题", "<script>alert(1)</script>[微笑]");
  ASSERT_FALSE(reply.contains("error")) << reply.dump();
  const auto t = threadOf(boardPage(kBoard), reply.value("tid", 0LL));
  ASSERT_TRUE(t);
  // Angle brackets become entities while the single quotes stay as they are.
  EXPECT_EQ(t->value("subject", ""), "&lt;img src='x.jpg'&gt;标题");
  // An img tag typed into the subject does not become the thread's picture. The default "x" makes
  // a missing field fail.
  EXPECT_EQ(t->value("pic", "x"), "");
}

TEST_F(DemoServerPostTest, RepliesRaiseTheirThreadsCountOnceEach) {
  // Fetches the board anew on each call, so it gives the count as the server holds it now, or -1
  // when the thread is not listed.
  const auto repliesOf = [&](long long tid) {
    const auto t = threadOf(boardPage(kBoard), tid);
    return t ? t->value("replies", -1) : -1;
  };
  const int before = repliesOf(kThreadOfBoard);
  ASSERT_GE(before, 0);
  const json body = asDemo({{"fid", kBoard}, {"tid", kThreadOfBoard}, {"subject", "S7车主交流"},
                            {"message", "同款轮毂，好看[赞]"}, {"picbit", nullptr}});
  const json first = call("community/replythread", body);
  EXPECT_EQ(first.value("return", ""), "回复成功，获得1个K币");
  // The opening post is floor 1. With 3 replies before, they hold floors 2 to 4 and the new one
  // gets 5, which is before + 2.
  EXPECT_EQ(first.value("item", 0), before + 2) << "the floor after the opening post and its replies";
  EXPECT_EQ(repliesOf(kThreadOfBoard), before + 1);
  // The same body sent again is a second reply, not a repeat to be ignored.
  call("community/replythread", body);
  EXPECT_EQ(repliesOf(kThreadOfBoard), before + 2);

  // A thread of this run takes replies too.
  const long long started = newThread("新帖", "一楼").value("tid", 0LL);
  EXPECT_EQ(call("community/replythread", asDemo({{"fid", kBoard}, {"tid", started}, {"message", "二楼"}})).value("item", 0), 2);
  EXPECT_EQ(repliesOf(started), 1);
}

// Words are split at spaces, must all occur, and match in either case: "S7" and "s7" both find
// threads, while two words that share no subject find none. Blank keywords give an empty array,
// not an error.
TEST_F(DemoServerPostTest, SearchMatchesEveryWordOfTheKeywordsInSubjectsNewThreadsIncluded) {
  struct Case {
    const char* keywords;
    bool some;
  };
  for (const Case& c : {Case{"轮毂", true}, Case{"S7 轮毂", true}, Case{"s7 轮毂", true}, Case{"轮毂 千岛湖", false},
                        Case{"", false}, Case{"   ", false}}) {
    SCOPED_TRACE(c.keywords);
    const json reply = call("community/search", {{"keywords", c.keywords}});
    ASSERT_TRUE(reply.contains("array"));
    EXPECT_EQ(!reply["array"].empty(), c.some);
    for (const auto& t : reply["array"]) {
      EXPECT_NE(t.value("subject", "").find("轮毂"), std::string::npos);
      EXPECT_GT(t.value("tid", 0), 0);
    }
  }
  const json all = call("community/search", {{"keywords", "轮毂"}});
  const auto tids = idsOf(all, "tid");
  // The set drops repeated ids, so equal sizes mean there were none.
  EXPECT_EQ(std::set<int>(tids.begin(), tids.end()).size(), tids.size()) << "each thread once";

  const long long tid = newThread("原厂轮毂换雪地胎", "求推荐").value("tid", 0LL);
  const json after = call("community/search", {{"keywords", "轮毂"}});
  ASSERT_FALSE(after["array"].empty());
  EXPECT_EQ(after["array"][0].value("tid", 0LL), tid) << "newest first";
}

TEST_F(DemoServerPostTest, TheDemoMembersFavouritesPageAndDeleteAndComeBackAfterAReset) {
  const json page1 = call("community/favthread", asDemo({{"page", 1}, {"num", 20}}));
  EXPECT_EQ(idsOf(page1, "favid"), (std::vector<int>{700, 701, 702, 703}));
  for (const auto& f : page1["array"]) {
    EXPECT_GT(f.value("tid", 0), 0);
    EXPECT_FALSE(f.value("subject", "").empty());
    EXPECT_FALSE(f.value("tname", "").empty());
  }
  // With three to a page, 700 to 702 fill the first page and 703 is left for the second.
  EXPECT_EQ(idsOf(call("community/favthread", asDemo({{"page", 2}, {"num", 3}})), "favid"), (std::vector<int>{703}));

  const json deleted = call("community/delfavthread", asDemo({{"favids", "700,702"}}));
  EXPECT_EQ(deleted.value("return", ""), "已取消关注");
  // The reply to a deletion already carries the remaining favourites; the listing after it shows
  // that the change was stored.
  EXPECT_EQ(idsOf(deleted, "favid"), (std::vector<int>{701, 703}));
  EXPECT_EQ(idsOf(call("community/favthread", asDemo({{"page", 1}, {"num", 20}})), "favid"),
            (std::vector<int>{701, 703}));
  EXPECT_EQ(refusalOf(call("community/delfavthread", asDemo({{"favids", ""}}))), "请选择要取消关注的帖子");

  // Another member follows nothing of the demo member's.
  const json other = login("老王爱自驾", "wang888888");
  ASSERT_TRUE(other.contains("passkey"));
  EXPECT_TRUE(call("community/favthread", as(other, {{"page", 1}, {"num", 20}}))["array"].empty());

  ASSERT_TRUE(server->control({{"reset", true}}));
  // Replaces the session from before the reset, since asDemo reads demo anew for each request.
  demo = login(kDemoName, kDemoPassword);
  EXPECT_EQ(idsOf(call("community/favthread", asDemo({{"page", 1}, {"num", 20}})), "favid").size(), 4u);
}

}  // namespace
