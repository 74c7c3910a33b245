/*
 * Lists the server's driver activities, signs members up and checks the counts, the refusals and
 * the categories. Most tests start from the reply of activity/index: activityIn picks one activity
 * out of it, and signUp builds a request that answers exactly the fields this activity lists, so
 * the tests need not know the field ids. Sign-ups change counts held by the server, so expected
 * counts are taken relative to one read at the start of the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "integration/DemoServerSuite.h"

// The demo club server's driver activities, asked as the app asks them, against the real server process.
namespace {

using nlohmann::json;
using namespace demosuite;

// The other demo member of tools/demo-server/fixtures/session.json.
constexpr const char* kOtherName = "老王爱自驾";
constexpr const char* kOtherPassword = "wang888888";
// The summer drive with three sign-up fields, and the class the demo member signed up for before the run.
constexpr int kDrive = 301;
constexpr int kJoinedBefore = 303;

class DemoServerActivitiesTest : public DemoServerSuite<DemoServerActivitiesTest> {
 protected:
  static void SetUpTestSuite() { startServer({.log = tempLog("activities")}); }

  // Gives a null json when the tid is not listed. Calling value() on null throws, so a test that
  // needs the activity asserts on it first.
  static json activityIn(const json& index, int tid) {
    for (const auto& a : index.value("array", json::array()))
      if (a.value("tid", 0) == tid) return a;
    return json();
  }
  // A sign-up answering each of the activity's fields with `value`.
  static json signUp(const json& activity, const std::string& value, const std::string& message = "") {
    // The key userfield occurs at two levels: outside it holds the list, inside each entry it
    // holds the id of the field. Two fields answered with 张伟 give two entries with different ids
    // and the same value. An activity without fields gives an empty list.
    json fields = json::array();
    for (const auto& f : activity["ufield"]) fields.push_back({{"userfield", f["fieldid"]}, {"value", value}});
    return {{"tid", activity["tid"]}, {"message", message}, {"userfield", fields}};
  }
  // In UTF-8 the common Chinese characters, from U+4E00 on, begin with a byte of 0xE4 or more,
  // while ASCII stays below 0x80. The cast is needed because a signed char would make those bytes
  // negative. One such byte is enough.
  static bool isChinese(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xE4; });
  }
};

TEST_F(DemoServerActivitiesTest, TheLatestActivitiesCarryTheirOwnSignUpFieldsAndPictures) {
  const json index = call("activity/index");
  ASSERT_TRUE(index.contains("array")) << index;
  ASSERT_GE(index["array"].size(), 4u);
  std::set<int> tids;
  // Starting values that the first activity replaces: the minimum starts high and the maximum at
  // 0.
  size_t fewestFields = 99, mostFields = 0;
  for (const auto& a : index["array"]) {
    SCOPED_TRACE(a.dump());
    // insert().second is false for a value already in the set, so this catches a tid that is
    // listed twice; the field ids are checked the same way within each activity.
    EXPECT_TRUE(tids.insert(a.value("tid", 0)).second);
    EXPECT_TRUE(isChinese(a.value("subject", "")));
    EXPECT_TRUE(isChinese(a.value("message", "")));
    EXPECT_TRUE(isChinese(a.value("type", "")));
    EXPECT_FALSE(a.value("place", "").empty());
    EXPECT_GT(a.value("dateline", 0), 1388534400) << "a date of the club's time";
    EXPECT_TRUE(a["applynumber"].is_number_integer());
    // Nobody is logged in: nothing shows as joined, and who signed up stays on the server.
    EXPECT_EQ(a.value("isapply", -1), 0);
    EXPECT_FALSE(a.contains("applied"));
    ASSERT_TRUE(a["ufield"].is_array());
    std::set<std::string> ids;
    for (const auto& f : a["ufield"]) {
      EXPECT_TRUE(ids.insert(f.value("fieldid", "")).second);
      EXPECT_TRUE(isChinese(f.value("title", "")));
    }
    fewestFields = std::min(fewestFields, a["ufield"].size());
    mostFields = std::max(mostFields, a["ufield"].size());
    EXPECT_EQ(server->get("/" + a.value("img", "")).status, 200) << "the picture is drawn";
  }
  EXPECT_EQ(fewestFields, 0u) << "one activity asks only for a message";
  EXPECT_GE(mostFields, 3u);
}

TEST_F(DemoServerActivitiesTest, ASignUpNeedsAMemberIsCountedAndASecondOneIsRefused) {
  const json drive = activityIn(call("activity/index"), kDrive);
  ASSERT_FALSE(drive.is_null());
  // The count before the run's sign-ups; all later counts are compared with it rather than with a
  // fixed number.
  const int before = drive.value("applynumber", 0);

  const json anonymous = call("activity/apply", signUp(drive, "张伟"));
  EXPECT_EQ(anonymous["error"].value("debug", ""), "needlogin") << anonymous;

  const json demo = textSession(kDemoName, kDemoPassword);
  const json taken = call("activity/apply", as(demo, signUp(drive, "张伟", "带两个孩子")));
  EXPECT_TRUE(taken.contains("return")) << taken;
  EXPECT_FALSE(taken.contains("error"));

  const json mine = activityIn(call("activity/index", demo), kDrive);
  EXPECT_EQ(mine.value("isapply", 0), 1);
  // One more and not two, so the anonymous attempt above was not counted.
  EXPECT_EQ(mine.value("applynumber", 0), before + 1);
  // Another member sees the count but not the demo member's sign-up as theirs.
  const json other = textSession(kOtherName, kOtherPassword);
  EXPECT_EQ(activityIn(call("activity/index", other), kDrive).value("isapply", -1), 0);

  const json twice = call("activity/apply", as(demo, signUp(drive, "张伟")));
  EXPECT_EQ(refusalOf(twice), "您已经报名过该活动") << twice;
  EXPECT_EQ(activityIn(call("activity/index", demo), kDrive).value("applynumber", 0), before + 1);

  EXPECT_TRUE(call("activity/apply", as(other, signUp(drive, "王建国"))).contains("return"));
  // Asked without a session: the count is open to everybody, and the refused second sign-up has
  // not raised it.
  EXPECT_EQ(activityIn(call("activity/index"), kDrive).value("applynumber", 0), before + 2);

  // A reset forgets the run's sign-ups.
  ASSERT_TRUE(server->control({{"reset", true}}));
  // A reset ends the sessions as well, so the member has to log in again before asking.
  const json fresh = textSession(kDemoName, kDemoPassword);
  EXPECT_EQ(activityIn(call("activity/index", fresh), kDrive).value("isapply", -1), 0);
  EXPECT_EQ(activityIn(call("activity/index", fresh), kDrive).value("applynumber", 0), before);
}

TEST_F(DemoServerActivitiesTest, TheSignUpFieldsAreCheckedByTheActivitysOwnList) {
  const json index = call("activity/index");
  const json drive = activityIn(index, kDrive);
  const json demo = textSession(kDemoName, kDemoPassword);
  json oneMissing = signUp(drive, "张伟");
  // Removes the answer to the last field, while the next case empties the answer to the first. The
  // expected refusals are built from the titles of just those fields, so the server has to name
  // the right one.
  oneMissing["userfield"].erase(oneMissing["userfield"].size() - 1);
  json oneEmpty = signUp(drive, "张伟");
  oneEmpty["userfield"][0]["value"] = "";
  json notAList = signUp(drive, "张伟");
  notAList["userfield"] = "张伟";
  struct Case {
    const char* name;
    json body;
    std::string refusal;
  };
  const std::vector<Case> refused{
      {"a field left out", oneMissing, "请填写" + drive["ufield"].back().value("title", "")},
      {"an empty field", oneEmpty, "请填写" + drive["ufield"][0].value("title", "")},
      {"fields not a list", notAList, "报名信息格式错误"},
      {"no such activity", {{"tid", 999}, {"message", ""}, {"userfield", json::array()}}, "该活动不存在或已结束"},
      {"signed up before the run", signUp(activityIn(index, kJoinedBefore), "李娜"), "您已经报名过该活动"},
  };
  // All cases go through one session and none may leave a sign-up behind, because the same member
  // then signs up for the drive below.
  for (const Case& c : refused) EXPECT_EQ(refusalOf(call("activity/apply", as(demo, c.body))), c.refusal) << c.name;
  EXPECT_EQ(activityIn(call("activity/index", demo), kJoinedBefore).value("isapply", 0), 1);

  // Blanks are text; an activity without fields takes the message alone.
  EXPECT_TRUE(call("activity/apply", as(demo, signUp(drive, "  "))).contains("return"));
  for (const auto& a : index["array"]) {
    // Activities with fields are passed over. For the others signUp sends an empty list and here
    // an empty message too, which must still be accepted.
    if (!a["ufield"].empty()) continue;
    EXPECT_TRUE(call("activity/apply", as(demo, signUp(a, "", ""))).contains("return")) << a.value("subject", "");
  }
}

TEST_F(DemoServerActivitiesTest, CategoriesAndOneCategorysActivities) {
  const json cate = call("activity/cate");
  ASSERT_TRUE(cate.contains("array")) << cate;
  ASSERT_GE(cate["array"].size(), 3u);
  const json all = call("activity/index");
  size_t listed = 0;
  for (const auto& c : cate["array"]) {
    SCOPED_TRACE(c.dump());
    EXPECT_TRUE(isChinese(c.value("name", "")));
    EXPECT_EQ(server->get("/" + c.value("img", "")).status, 200);
    // The number asked for has to be large enough to hold a whole category on one page, or the sum
    // below would fall short.
    const json one = call("activity/index", {{"atype", c["tid"]}, {"page", 1}, {"num", 20}});
    for (const auto& a : one["array"]) EXPECT_EQ(a["atype"], c["tid"]);
    // Each listed activity must have the category asked for, so with distinct category ids none is
    // counted twice, and one whose atype fits no category would leave the sum too small.
    listed += one["array"].size();
  }
  EXPECT_EQ(listed, all["array"].size()) << "every activity is in one category";
}

}  // namespace
