/*
 * Drives a running demo server process through its account actions and checks the JSON replies:
 * login and session check, registration, password recovery and change, mobile binding, points
 * records and quick login. A login reply carries a uid and a passkey; as() puts that pair into
 * later requests, and errorText and needsLogin tell a plain refusal from a demand to log in. Codes
 * that a user would get by message or e-mail are read through server->lastCode, because the
 * replies must not contain them. The fixture keeps no session, so the tests log in for themselves.
 * They count on the seeded accounts being back when each one starts: the recovery test leaves the
 * demo member with another password, and the next one logs in with the seeded one.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "integration/DemoServerSuite.h"

// The demo club server's accounts, asked as the app asks them: one request body a POST,
// against the real server process, whose request log the tests read.
namespace {

using nlohmann::json;
using namespace demosuite;

// Has to equal the mobile the server holds for the demo member: one test compares it with the
// login reply and another logs in with it in place of the name.
constexpr const char* kDemoMobile = "13801386721";

// Naming itself as the template argument gives this suite its own instantiation of the base, so
// static state kept there is not shared with the other suites.
class DemoServerAccountsTest : public DemoServerSuite<DemoServerAccountsTest> {
 protected:
  // GoogleTest calls this once before the suite's first test, not once a test.
  static void SetUpTestSuite() { startServer({.log = tempLog("accounts")}); }

  // The reply to a login from the app's login form.
  static json login(const std::string& name, const std::string& password) {
    // The same third argument goes with each login, so two logins of one member send equal values
    // and must still get different keys.
    return loginReply(name, password, "device-1");
  }
  // The message may sit under "msg" or "Msg"; a missing one counts as empty, so joining the two
  // finds either. The contains() guard comes first because operator[] on a const json must not be
  // asked for a key that is absent.
  static std::string errorText(const json& reply) {
    if (!reply.contains("error")) return {};
    return reply["error"].value("msg", "") + reply["error"].value("Msg", "");
  }
  // Three things must hold: an error, the debug word "needlogin" and a text under "Msg" with a
  // capital M. A refusal that only fills "msg", such as the one for a wrong password, therefore
  // does not count as a demand for a login.
  static bool needsLogin(const json& reply) {
    return reply.contains("error") && reply["error"].value("debug", "") == "needlogin" &&
           !reply["error"].value("Msg", "").empty();
  }
};

// ---- members and sessions ----

TEST_F(DemoServerAccountsTest, EachLoginGetsAFreshRandomKeyThatTheCheckConfirmsUntilLogout) {
  // Both logins come before any logout, so the second has to replace a session that is still open.
  const json first = login(kDemoName, kDemoPassword);
  const json second = login(kDemoName, kDemoPassword);
  ASSERT_FALSE(first.contains("error")) << first;
  ASSERT_FALSE(second.contains("error")) << second;
  // value() with a default turns a missing key into an empty string, which fails the size check
  // below instead of throwing.
  const std::string key = second.value("passkey", "");
  EXPECT_EQ(key.size(), 32u);
  // The lambda takes unsigned char because isxdigit is undefined for negative values, which a
  // plain char may hold.
  EXPECT_TRUE(std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isxdigit(c); })) << key;
  EXPECT_NE(first["passkey"], second["passkey"]);
  EXPECT_EQ(key.find(kDemoPassword), std::string::npos);
  EXPECT_EQ(second["uid"], 10086);
  EXPECT_EQ(second["username"], kDemoName);
  EXPECT_EQ(second["mobile"], kDemoMobile);

  const json checked = call("login/checking", as(second));
  EXPECT_EQ(checked["uid"], 10086) << checked;
  EXPECT_EQ(checked["passkey"], key);
  EXPECT_EQ(checked["username"], kDemoName);
  // One session a member: the earlier key ended with the second login.
  EXPECT_TRUE(call("login/checking", as(first)).contains("error"));

  // Logging out needs the live pair itself. Afterwards the same pair is tried on the check, on a
  // member action and on logout again, and all three must turn it down.
  const json out = call("login/logout", as(second));
  EXPECT_FALSE(out.contains("error")) << out;
  const json again = call("login/checking", as(second));
  EXPECT_TRUE(again.contains("error") && !errorText(again).empty()) << again;
  EXPECT_FALSE(again.contains("passkey"));
  EXPECT_TRUE(needsLogin(call("account/myaccount", as(second))));
  EXPECT_TRUE(needsLogin(call("login/logout", as(second))));
}

// Each action is tried with five unusable pairs and then once with the good one. Without that last
// call, an action that demanded a login from everybody would pass.
TEST_F(DemoServerAccountsTest, MemberActionsWithoutAValidPairAskForALogin) {
  const json session = login(kDemoName, kDemoPassword);
  ASSERT_FALSE(session.contains("error")) << session;
  // Opens a real session for a second member, so the pair built from it below holds a live key and
  // can fail only because the key belongs to another uid.
  const json other = login("老王爱自驾", "wang888888");
  const struct {
    const char* name;
    json pair;
  } pairs[] = {
      {"none", json::object()},
      {"empty key", {{"uid", "10086"}, {"passkey", ""}}},
      {"wrong key", {{"uid", "10086"}, {"passkey", "0123456789abcdef0123456789abcdef"}}},
      {"another member's key", {{"uid", 10086}, {"passkey", other["passkey"]}}},
      {"no uid", {{"passkey", session["passkey"]}}},
  };
  // The logout goes last: its valid pair ends the session.
  for (const char* action : {"login/editpwd", "login/bindmobile", "account/myaccount", "account/logaccount",
                             "mall/listcart", "login/logout"}) {
    for (const auto& p : pairs) {
      SCOPED_TRACE(std::string(action) + ", " + p.name);
      // GoogleTest evaluates what is streamed only when the check fails, so a passing check sends
      // one request; the repeated call just shows the reply.
      EXPECT_TRUE(needsLogin(call(action, p.pair))) << call(action, p.pair);
    }
    // The uid may come as a number or as its text.
    json asText = as(session);
    asText["uid"] = "10086";
    // Only the pair is judged here. Changing a password or binding a mobile without the needed
    // fields may still be refused, as long as the refusal is not a demand for a login.
    EXPECT_FALSE(needsLogin(call(action, asText))) << action;
  }
  // The demo member logged out above, through its own valid pair.
  EXPECT_TRUE(needsLogin(call("account/myaccount", as(session))));
}

// Starts a second server on a copy of the fixtures whose session table has lost its memberActions,
// to show that these five actions demand a login by themselves and not because the table names
// them.
TEST_F(DemoServerAccountsTest, TheAccountActionsNeedALoginAlsoWhenTheSessionTableListsNone) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's folder; a folder
  // left by an earlier run with the same id is removed before the copy.
  const fs::path folder = fs::temp_directory_path() / ("sorvani-accounts-fixtures-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::copy(fs::path(SORVANI_BINARY_DIR) / "tools/demo-server/fixtures", folder, fs::copy_options::recursive);
  json table = json::parse(std::ifstream(folder / "session.json"));
  table.erase("memberActions");
  // The temporary stream is closed at the end of this statement, so the changed table is
  // completely written before the server starts and reads the folder.
  std::ofstream(folder / "session.json") << table.dump();
  DemoServerProcess bare({demosuite::demoServerBinary(),
                                             folder.string(), {}});
  ASSERT_TRUE(bare.started()) << bare.error();
  for (const char* action : {"login/logout", "login/editpwd", "login/bindmobile", "account/myaccount",
                             "account/logaccount"}) {
    const std::string a = action;
    // The action is cut at its slash for the two request fields: "login/logout" gives mod "login"
    // and act "logout". The uid is a real member's, the key is not.
    const json reply = bare.api({{"mod", a.substr(0, a.find('/'))}, {"act", a.substr(a.find('/') + 1)}, {"uid", "10086"},
                                 {"passkey", "0123456789abcdef0123456789abcdef"}});
    EXPECT_TRUE(needsLogin(reply)) << action << reply;
  }
  // The server is stopped before its fixture folder is deleted, so it does not run on without its
  // files.
  bare.stop();
  fs::remove_all(folder);
}

TEST_F(DemoServerAccountsTest, ALoginTakesTheNameEmailOrMobileAndRefusesAWrongPassword) {
  // The second name differs from the seeded one only in case, so names have to be matched without
  // regard to it.
  for (const char* name : {kDemoName, "KAVLO_demo", "kavlo_demo@example.com", kDemoMobile}) {
    SCOPED_TRACE(name);
    // The default of 0 makes a refused login fail the comparison instead of throwing.
    EXPECT_EQ(login(name, kDemoPassword).value("uid", 0), 10086);
  }
  // A wrong password, an empty one, an empty name and an unknown name must all get the same text,
  // so the reply does not tell whether a name exists.
  for (const auto& [name, password] : {std::pair{kDemoName, "sorvani2015"}, std::pair{kDemoName, ""},
                                       std::pair{"", ""}, std::pair{"nobody", kDemoPassword}}) {
    const json refused = login(name, password);
    EXPECT_EQ(errorText(refused), "用户名或密码错误，请重新输入") << name << refused;
    EXPECT_FALSE(refused.contains("passkey"));
    EXPECT_FALSE(needsLogin(refused));
  }
}

// The session is neither logged out nor replaced by another login, so only the reset can have
// ended it.
TEST_F(DemoServerAccountsTest, AResetEndsTheRunsSessions) {
  const json session = login(kDemoName, kDemoPassword);
  ASSERT_TRUE(server->control({{"reset", true}}));
  EXPECT_TRUE(call("login/checking", as(session)).contains("error"));
}

// ---- registration ----

TEST_F(DemoServerAccountsTest, RegistrationCreatesAMemberWhoThenLogsIn) {
  // Used twice: as the registration that succeeds, and as the base of the refused ones below, by
  // which time its name and e-mail are taken.
  const json fresh = {{"username", "山路十八弯"}, {"password", "xinche2024"}, {"password2", "xinche2024"},
                      {"email", "shanlu18@example.com"}};
  const json done = call("login/register", fresh);
  ASSERT_FALSE(done.contains("error")) << done;
  EXPECT_FALSE(done.contains("passkey"));  // registering does not log in
  const json session = login("山路十八弯", "xinche2024");
  EXPECT_EQ(session["username"], "山路十八弯") << session;
  EXPECT_EQ(session.value("passkey", "").size(), 32u);
  // The uid told at registration must be the one the member then logs in with.
  EXPECT_EQ(session["uid"], done["uid"]);
  EXPECT_NE(session["uid"], 10086);

  // Each row overrides only the keys it names. The rows for differing passwords, no name and no
  // password keep the e-mail that is already taken, so the server has to report their own fault
  // ahead of the e-mail. The last row empties both passwords, so that they still agree and the
  // missing password is what gets refused.
  const struct {
    const char* name;
    json change;
    const char* says;
  } refused[] = {
      {"taken name", {{"username", "山路十八弯"}, {"email", "other@example.com"}}, "用户名已存在"},
      {"taken name in other case", {{"username", "KAVLO_DEMO"}, {"email", "other@example.com"}}, "用户名已存在"},
      {"differing passwords", {{"username", "新人"}, {"password2", "xinche2025"}}, "两次输入的密码不一致"},
      {"taken e-mail", {{"username", "新人"}}, "Email 地址已被注册"},
      {"no e-mail", {{"username", "新人"}, {"email", ""}}, "Email"},
      {"no name", {{"username", "  "}}, "用户名"},
      {"no password", {{"username", "新人"}, {"password", ""}, {"password2", ""}}, "密码"},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.name);
    json body = fresh;
    body.update(r.change);
    const json reply = call("login/register", body);
    ASSERT_TRUE(reply.contains("error")) << reply;
    // The expected text need only occur somewhere in the message, which is why some rows give just
    // a word of it.
    EXPECT_NE(reply["error"].value("msg", "").find(r.says), std::string::npos) << reply;
  }
  // Nothing refused became a member.
  EXPECT_TRUE(login("新人", "xinche2024").contains("error"));
  // The refused registration under the demo member's name in capitals must not have touched that
  // member or the password.
  EXPECT_EQ(login(kDemoName, kDemoPassword).value("uid", 0), 10086);
}

TEST_F(DemoServerAccountsTest, AnSmsCodeGoesToTheLogNotTheReplyAndOnlyTheLastOneRegistersACarOwner) {
  const std::string mobile = "13912345678";
  const json sent = call("login/msg", {{"mobile", mobile}});
  ASSERT_FALSE(sent.contains("error")) << sent;
  const std::string firstCode = server->lastCode(mobile);
  // Asserted before the searches below, since an empty string is found in any text and would make
  // them meaningless.
  ASSERT_EQ(firstCode.size(), 6u);
  EXPECT_TRUE(std::all_of(firstCode.begin(), firstCode.end(), [](unsigned char c) { return std::isdigit(c); }));
  EXPECT_EQ(sent.dump().find(firstCode), std::string::npos) << sent;
  EXPECT_NE(logText().find("验证码 " + mobile + ": " + firstCode), std::string::npos);

  // A second request for the same number replaces the first code, which is then sent as the stale
  // one.
  ASSERT_FALSE(call("login/msg", {{"mobile", mobile}}).contains("error"));
  const std::string code = server->lastCode(mobile);
  json owner = {{"mobile", mobile}, {"code", firstCode}, {"username", "新车主小李"}, {"email", "xiaoli@example.com"},
                {"password", "kavlo666"}, {"password2", "kavlo666"}, {"vin", "LKC0K3X70LP438807"}, {"customer", "李明"}};
  // The two codes may happen to be equal. The stale request would then carry the valid code and
  // register the owner, so it is left out in that case.
  if (code != firstCode) {
    const json stale = call("login/carreg", owner);
    EXPECT_NE(errorText(stale).find("验证码"), std::string::npos) << stale;
  }
  // Picks a code that is sure to be wrong: "000000", or "111111" when the real code is "000000".
  // This refusal must leave the real code usable, as the next request sends it.
  owner["code"] = "000000" == code ? "111111" : "000000";
  EXPECT_NE(errorText(call("login/carreg", owner)).find("验证码"), std::string::npos);
  owner["code"] = code;
  const json done = call("login/carreg", owner);
  ASSERT_FALSE(done.contains("error")) << done;
  const json session = login("新车主小李", "kavlo666");
  // The reply to the login gives back the number the code was sent to, and the vin of the
  // registration under the name carvin.
  EXPECT_EQ(session["mobile"], mobile) << session;
  EXPECT_EQ(session["carvin"], "LKC0K3X70LP438807");
  // A code is used once.
  owner["username"] = "新车主小张";
  // With a name and an e-mail not yet taken, the refusal has to be about the spent code and not
  // about a duplicate.
  owner["email"] = "xiaozhang@example.com";
  EXPECT_NE(errorText(call("login/carreg", owner)).find("验证码"), std::string::npos);

  // In turn: nothing, ten digits, eleven digits that start with 2, and eleven characters that end
  // in a letter.
  for (const char* bad : {"", "1391234567", "23912345678", "1391234567a"}) {
    SCOPED_TRACE(bad);
    EXPECT_NE(errorText(call("login/msg", {{"mobile", bad}})).find("手机号"), std::string::npos);
  }
}

// Each field sends a secret of its own, so a failure names the field that reached the log. Whether
// the requests succeed does not matter, and several are bound to be refused; they must be logged
// without the secrets either way.
TEST_F(DemoServerAccountsTest, TheLogHidesEveryPasswordAndPassKey) {
  const json session = login(kDemoName, kDemoPassword);
  const std::string key = session.value("passkey", "");
  ASSERT_EQ(key.size(), 32u);
  call("login/register", {{"username", "保密测试"}, {"password", "Reg-Secret-1"}, {"password2", "Reg-Secret-2"},
                          {"email", "secret@example.com"}});
  call("login/editpwd", as(session, {{"oldpassword", "Old-Secret-3"}, {"newpassword", "New-Secret-4"},
                                     {"newpassword2", "New-Secret-5"}}));
  call("login/resetpwd", {{"code", "123456"}, {"newpassword", "Reset-Secret-6"}, {"newpassword2", "Reset-Secret-6"}});
  // Bodies that are no whole JSON object are logged as text, and hidden all the same.
  server->post("/api/app/index.php", R"({"mod":"login","act":"logging","password" : "Cut-Secret-7",)");
  // The form body also carries the live session key, so hiding has to work on name=value text and
  // not only on JSON.
  server->post("/api/app/index.php", "mod=login&act=logging&username=x&password=Form-Secret-8&passkey=" + key);
  // Read after the last request, so that the searches cover all of them.
  const std::string written = logText();
  for (const std::string& secret : {std::string(kDemoPassword), std::string("Reg-Secret-1"), std::string("Reg-Secret-2"),
                                   std::string("Old-Secret-3"), std::string("New-Secret-4"), std::string("New-Secret-5"),
                                   std::string("Reset-Secret-6"), std::string("Cut-Secret-7"),
                                   std::string("Form-Secret-8"), key})
    EXPECT_EQ(written.find(secret), std::string::npos) << secret;
  // Shows that the requests were logged with their password fields masked; an empty log would pass
  // the searches above as well.
  EXPECT_NE(written.find(R"("password":"***")"), std::string::npos);
}

// ---- password recovery and change ----

TEST_F(DemoServerAccountsTest, ARecoveryCodeResetsThePasswordOfItsMemberOnce) {
  // The name and the e-mail must belong to the same member: tried are another e-mail, an unknown
  // name with a real e-mail, and no e-mail.
  for (const json& wrong : {json{{"username", kDemoName}, {"email", "laowang_zijia@example.com"}},
                            json{{"username", "nobody"}, {"email", "kavlo_demo@example.com"}},
                            json{{"username", kDemoName}, {"email", ""}}}) {
    const json reply = call("login/findpwd", wrong);
    EXPECT_FALSE(reply["error"].value("msg", "").empty()) << reply;
  }
  // None of the refused requests may have made a code; with no code for the member, lastCode gives
  // an empty string.
  EXPECT_EQ(server->lastCode(kDemoName), "");

  // Opened before the reset, to show further down that the new password ends it.
  const json session = login(kDemoName, kDemoPassword);
  // The e-mail is written in another case than the seeded one and must still match.
  const json sent = call("login/findpwd", {{"username", kDemoName}, {"email", "Kavlo_Demo@example.com"}});
  ASSERT_FALSE(sent.contains("error")) << sent;
  // A recovery code is looked up by member name, unlike the message codes, which are looked up by
  // mobile number.
  const std::string code = server->lastCode(kDemoName);
  ASSERT_EQ(code.size(), 6u);
  EXPECT_EQ(sent.dump().find(code), std::string::npos);

  // Differs from the real code whatever that is: "888888" if the code is "999999", otherwise
  // "999999".
  const std::string other = code == "999999" ? "888888" : "999999";
  EXPECT_NE(errorText(call("login/resetpwd", {{"code", other}, {"newpassword", "huanxin2024"},
                                              {"newpassword2", "huanxin2024"}}))
                .find("验证码"),
            std::string::npos);
  // Here the code is right and only the passwords differ. The refusal must not use the code up,
  // because the next request succeeds with it.
  EXPECT_EQ(errorText(call("login/resetpwd", {{"code", code}, {"newpassword", "huanxin2024"},
                                              {"newpassword2", "huanxin2025"}})),
            "两次输入的新密码不一致");
  // The request names no member, so the code alone has to lead the server to the account.
  const json reset = call("login/resetpwd", {{"code", code}, {"newpassword", "huanxin2024"}, {"newpassword2", "huanxin2024"}});
  ASSERT_FALSE(reset.contains("error")) << reset;
  EXPECT_TRUE(login(kDemoName, kDemoPassword).contains("error"));
  EXPECT_EQ(login(kDemoName, "huanxin2024").value("uid", 0), 10086);
  EXPECT_TRUE(call("login/checking", as(session)).contains("error"));  // the old password's session ended
  EXPECT_TRUE(call("login/resetpwd", {{"code", code}, {"newpassword", "again2024"}, {"newpassword2", "again2024"}})
                  .contains("error"));
  // Another member is untouched.
  EXPECT_EQ(login("老王爱自驾", "wang888888").value("uid", 0), 20417);
}

TEST_F(DemoServerAccountsTest, APasswordChangeChecksTheOldOneAndRefreshesTheKey) {
  const json session = login(kDemoName, kDemoPassword);
  // The rows cover a wrong old password, a repeated password that differs only in the case of one
  // letter, and an empty new password given twice, which agrees but is refused all the same.
  const struct {
    json fields;
    const char* says;
  } refused[] = {
      {{{"oldpassword", "sorvani2015"}, {"newpassword", "kavlo2024"}, {"newpassword2", "kavlo2024"}}, "原密码错误"},
      {{{"oldpassword", kDemoPassword}, {"newpassword", "kavlo2024"}, {"newpassword2", "Kavlo2024"}}, "不一致"},
      {{{"oldpassword", kDemoPassword}, {"newpassword", ""}, {"newpassword2", ""}}, "新密码"},
  };
  for (const auto& r : refused) {
    const json reply = call("login/editpwd", as(session, r.fields));
    EXPECT_NE(reply["error"].value("msg", "").find(r.says), std::string::npos) << reply;
  }
  EXPECT_FALSE(call("login/checking", as(session)).contains("error"));  // refusals keep the session

  // The reply to a successful change has the shape of a login reply, so it can be passed to as()
  // below like one.
  const json changed = call("login/editpwd", as(session, {{"oldpassword", kDemoPassword}, {"newpassword", "kavlo2024"},
                                                          {"newpassword2", "kavlo2024"}}));
  ASSERT_FALSE(changed.contains("error")) << changed;
  EXPECT_EQ(changed["return"], "密码修改成功");
  EXPECT_EQ(changed["uid"], 10086);
  EXPECT_EQ(changed["username"], kDemoName);
  EXPECT_EQ(changed.value("passkey", "").size(), 32u);
  EXPECT_NE(changed["passkey"], session["passkey"]);
  // The old pair ends at once and the one in the reply works without a login in between.
  EXPECT_TRUE(needsLogin(call("account/myaccount", as(session))));
  EXPECT_FALSE(call("account/myaccount", as(changed)).contains("error"));
  EXPECT_TRUE(login(kDemoName, kDemoPassword).contains("error"));
  EXPECT_EQ(login(kDemoName, "kavlo2024").value("uid", 0), 10086);
}

// ---- mobile binding ----

TEST_F(DemoServerAccountsTest, BindingAMobileTakesTheCodeSentToThatNumber) {
  const json wang = login("老王爱自驾", "wang888888");
  // The member must start without a number, or the checks at the end could pass without any
  // binding.
  ASSERT_EQ(wang["mobile"], "");
  const std::string mobile = "13688889999";
  // The request for a binding code carries the member's pair and a type, neither of which the car
  // owner's request for a code sends.
  ASSERT_FALSE(call("login/msg", as(wang, {{"mobile", mobile}, {"type", 3}})).contains("error"));
  const std::string code = server->lastCode(mobile);
  ASSERT_EQ(code.size(), 6u);

  const std::string wrong = code == "000000" ? "111111" : "000000";
  EXPECT_NE(errorText(call("login/bindmobile", as(wang, {{"mobile", mobile}, {"code", wrong}}))).find("验证码"),
            std::string::npos);
  // The right code with another number: a code counts only for the number it was sent to. Neither
  // refusal may use it up, since the binding below needs it.
  EXPECT_NE(errorText(call("login/bindmobile", as(wang, {{"mobile", "13688880000"}, {"code", code}}))).find("验证码"),
            std::string::npos);
  const json bound = call("login/bindmobile", as(wang, {{"mobile", mobile}, {"code", code}}));
  ASSERT_FALSE(bound.contains("error")) << bound;
  // The pair from before the binding still works and shows the new number, so binding neither ends
  // the session nor leaves it with old member data.
  EXPECT_EQ(call("login/checking", as(wang))["mobile"], mobile);
  EXPECT_EQ(login(mobile, "wang888888").value("uid", 0), 20417);

  // A number bound to one member is not sent a binding code for another.
  const json demo = login(kDemoName, kDemoPassword);
  EXPECT_NE(errorText(call("login/msg", as(demo, {{"mobile", mobile}, {"type", 3}}))).find("已绑定"), std::string::npos);
}

// ---- points account ----

TEST_F(DemoServerAccountsTest, TheDemoMemberHasABalanceAndRecordsAndANewMemberNone) {
  const json demo = login(kDemoName, kDemoPassword);
  EXPECT_EQ(call("account/myaccount", as(demo))["myaccount"], 2680);
  // In spite of its key, the value under "array" is an object: the points total next to the log
  // list.
  const json record = call("account/logaccount", as(demo))["array"];
  ASSERT_TRUE(record.is_object()) << record;
  EXPECT_TRUE(record["points"].is_number_integer());
  const json& entries = record["log"];
  ASSERT_TRUE(entries.is_array());
  EXPECT_GE(entries.size(), 6u);
  EXPECT_LE(entries.size(), 10u);
  long long spent = 0;
  for (const json& entry : entries) {
    EXPECT_TRUE(entry["change_time"].is_number_integer()) << entry;
    EXPECT_GT(entry.value("change_time", 0LL), 1262304000LL);  // after 2010, in seconds
    // The upper bound also catches a time given in milliseconds, such as 1500000000000.
    EXPECT_LT(entry.value("change_time", 0LL), 4102444800LL);
    EXPECT_TRUE(entry["order_sn"].is_string());
    EXPECT_TRUE(entry["pay_points"].is_number_integer());
    EXPECT_FALSE(entry.value("change_desc", "").empty());
    // Adds up only what was spent: entries of -120, 300 and -80 give 120 + 0 + 80 = 200. The 0LL
    // literals give both arguments of std::min the same type.
    spent -= std::min(0LL, entry.value("pay_points", 0LL));
  }
  // What the record says was spent is what its entries spent.
  EXPECT_EQ(record["points"], spent);

  ASSERT_FALSE(call("login/register", {{"username", "刚注册的"}, {"password", "kavlo666"}, {"password2", "kavlo666"},
                                       {"email", "new@example.com"}})
                   .contains("error"));
  const json fresh = login("刚注册的", "kavlo666");
  EXPECT_EQ(call("account/myaccount", as(fresh))["myaccount"], 0);
  // A member without records must get an empty list; a missing one would read as null and not
  // compare equal.
  EXPECT_EQ(call("account/logaccount", as(fresh))["array"]["log"], json::array());
}

// ---- quick login ----

// The address a quick-login page sends the browser to, read from its plain link.
std::string linkOf(const std::string& page) {
  // Returns the text between this mark and the next quotation mark, or an empty string when the
  // page has no such link, which then fails the callers' prefix check.
  const std::string mark = "<a id=\"back\" href=\"";
  const auto at = page.find(mark);
  if (at == std::string::npos) return {};
  std::string href = page.substr(at + mark.size(), page.find('"', at + mark.size()) - at - mark.size());
  // Undoes the escaping of & inside the attribute: "x=1&amp;uid=2" becomes "x=1&uid=2". The 5 is
  // the length of "&amp;".
  for (std::string::size_type amp; (amp = href.find("&amp;")) != std::string::npos;) href.replace(amp, 5, "&");
  return href;
}

TEST_F(DemoServerAccountsTest, TheQuickLoginPagesLogTheDemoMemberInAndSendTheBrowserBackHere) {
  for (const char* mode : {"_login._weibo", "_login._taobao"}) {
    SCOPED_TRACE(mode);
    const auto page = server->get(std::string("/plugin.php?id=morquin:l&fh=5e3a9c1f&m=") + mode);
    ASSERT_EQ(page.status, 200);
    const std::string back = linkOf(page.body);
    const std::string prefix = server->baseUrl() + "quicklogin/back?kavloAppsid=";
    // rfind with position 0 can match only at the very start, so this is a test for a prefix.
    ASSERT_EQ(back.rfind(prefix, 0), 0u) << back;
    // What is left has the form KEY&uid=10086. The key ends where "&uid=" begins, and the 5 below
    // skips those five characters.
    const std::string rest = back.substr(prefix.size());
    const auto uidAt = rest.find("&uid=");
    ASSERT_NE(uidAt, std::string::npos);
    const std::string key = rest.substr(0, uidAt);
    EXPECT_EQ(rest.substr(uidAt + 5), "10086");
    // The page goes on by itself, too: a refresh and a script to the same address.
    EXPECT_NE(page.body.find("http-equiv=\"refresh\""), std::string::npos);
    // The script holds the address with plain & signs, while the link holds it escaped; linkOf has
    // already undone that, so back fits here as it is.
    EXPECT_NE(page.body.find("window.location.href = \"" + back + "\""), std::string::npos);

    const json checked = call("login/checking", {{"uid", "10086"}, {"passkey", key}});
    EXPECT_EQ(checked["username"], kDemoName) << checked;
    // baseUrl ends in a slash, as the prefix above relies on. Cutting one character less than its
    // length keeps that slash, which leaves a path beginning with /quicklogin/back.
    EXPECT_EQ(server->get(back.substr(server->baseUrl().size() - 1)).status, 200);
    // The key has just been sent to the server in the query of an address, so it must be hidden
    // there too and not only in request bodies.
    EXPECT_EQ(logText().find(key), std::string::npos);
  }
  // An unknown mode under the right id, then a known mode under another id: both parts have to
  // match for a page to be served.
  EXPECT_EQ(server->get("/plugin.php?id=morquin:l&fh=5e3a9c1f&m=_login._qq").status, 404);
  EXPECT_EQ(server->get("/plugin.php?id=other&fh=5e3a9c1f&m=_login._weibo").status, 404);
}

TEST_F(DemoServerAccountsTest, TheForeignHostSwitchSendsTheQuickLoginElsewhere) {
  ASSERT_TRUE(server->control({{"quickLoginBack", "foreign"}}));
  const auto page = server->get("/plugin.php?id=morquin:l&fh=5e3a9c1f&m=_login._weibo");
  ASSERT_EQ(page.status, 200);
  const std::string back = linkOf(page.body);
  const std::string prefix = "http://quicklogin.example.invalid/back?kavloAppsid=";
  ASSERT_EQ(back.rfind(prefix, 0), 0u) << back;
  // The key is a real session all the same: only the address tells the app not to take it.
  const std::string key = back.substr(prefix.size(), back.find("&uid=") - prefix.size());
  // The uid goes as a number here and as text in the test before; the check takes both.
  EXPECT_EQ(call("login/checking", {{"uid", 10086}, {"passkey", key}})["username"], kDemoName);

  // The switch is undone in two ways: by setting it to "own", and, after turning it on again, by a
  // reset. The second keeps a test that leaves it on from affecting a later one that resets.
  ASSERT_TRUE(server->control({{"quickLoginBack", "own"}}));
  EXPECT_EQ(linkOf(server->get("/plugin.php?id=morquin:l&fh=5e3a9c1f&m=_login._weibo").body)
                .rfind(server->baseUrl(), 0),
            0u);
  ASSERT_TRUE(server->control({{"quickLoginBack", "foreign"}}));
  ASSERT_TRUE(server->control({{"reset", true}}));
  EXPECT_EQ(linkOf(server->get("/plugin.php?id=morquin:l&fh=5e3a9c1f&m=_login._weibo").body)
                .rfind(server->baseUrl(), 0),
            0u);
  EXPECT_FALSE(server->control({{"quickLoginBack", "ftp://elsewhere"}}));
}

}  // namespace
