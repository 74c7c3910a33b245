#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "e2e/AppRun.h"

namespace e2e {
namespace {

const std::string kWelcome = welcomeLine(kDemoMember.name);

// The bottom bar's fourth button, and the login panel's close button and Weibo icon.
const std::string kMyTab = "tap 560 1086\n";
const std::string kClosePanel = "tap 580 88\nwait 500\n";
const std::string kWeiboIcon = "tap 275 657\n";

std::string shot(const std::string& name) { return "settle\nshot " + (shotDir() / name).string() + "\n"; }

// The first start: through the guide to the news tab, then the "my" tab, logged out.
std::string firstStartToMyTab() {
  return "wait 1500\n" + leaveGuide() + "wait 1500\n" + kMyTab + "wait-text " + kLoggedOutLine + " 5000\n";
}
std::string laterStartToMyTab() { return "wait 1500\n" + kMyTab + "wait 1500\n"; }

// Opens the login panel from the logged-out my tab and logs the demo member in.
std::string openLoginAndLogIn() {
  return "tap-text " + kLoggedOutLine + "\nwait 800\n" + fillLoginPanel(kDemoMember.name, kDemoMember.password);
}

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file the app left in its data folder, as bytes.
std::string dataFolderBytes(const Device& phone) {
  std::string all;
  for (const auto& entry : fs::recursive_directory_iterator(phone.dir() / "data"))
    if (entry.is_regular_file()) all += readAll(entry.path());
  return all;
}

int countWithUid(const std::vector<nlohmann::json>& bodies, const std::string& uid) {
  int n = 0;
  for (const auto& b : bodies) n += b.contains("uid") && b["uid"].is_string() && b["uid"] == uid;
  return n;
}

class Account : public ServerTest {};

TEST_F(Account, AMemberLogsInFromTheMyTabAndSeesThePointsAccount) {
  Device phone("account-login");
  const std::string script = firstStartToMyTab() + shot("my_tab_logged_out.png") + "tap-text " + kLoggedOutLine +
                             "\nwait 800\n" + shot("login_panel.png") + fillLoginPanel(kDemoMember.name, "wrong-password") +
                             "wait 1500\ndump " + phone.file("wrong.json").string() + "\n" + kClosePanel +
                             openLoginAndLogIn() + "wait-text " + kWelcome + " 5000\nwait 2500\n" +
                             shot("my_tab_logged_in.png") + "dump " + phone.file("welcome.json").string() +
                             "\ntap-text 我的帐户\nwait-text 2680K币 5000\nwait 1500\n" + shot("points_account.png") +
                             "tap-text 消费记录\nwait-text 兑换 Kavlo车载冰箱 5000\n" + shot("points_records.png") +
                             "dump " + phone.file("records.json").string() + "\nquit\n";
  ASSERT_EQ(phone.run(script, server->baseUrl(), {}, true), 0) << phone.log();

  // A wrong password: the server's words, and the panel still there to try again.
  const Seen wrong = readDump(phone.file("wrong.json"));
  EXPECT_TRUE(wrong.hasText("用户名或密码错误")) << phone.log();
  EXPECT_TRUE(wrong.hasText("登陆"));
  EXPECT_TRUE(readDump(phone.file("welcome.json")).hasText(kWelcome));
  const Seen records = readDump(phone.file("records.json"));
  EXPECT_TRUE(records.hasText("订单号"));
  EXPECT_TRUE(records.hasText("兑换 Kavlo车载冰箱"));

  // The password travels only to the server: nothing on the device or in the diagnostics holds it.
  EXPECT_EQ(dataFolderBytes(phone).find(kDemoMember.password), std::string::npos);
  EXPECT_EQ(phone.log().find(kDemoMember.password), std::string::npos);
  EXPECT_EQ(phone.log().find("wrong-password"), std::string::npos);
}

TEST_F(Account, AnActionRefusedForALoginIsSentOnceMoreAfterTheLogin) {
  Device phone("account-needlogin");
  // Logged out, the points account's request is refused and the login panel opens over it.
  const std::string script = firstStartToMyTab() + "tap-text 我的帐户\nwait-text 用户名/邮箱/手机 5000\n" +
                             fillLoginPanel(kDemoMember.name, kDemoMember.password) + "wait-text 2680K币 5000\nwait 1500\nquit\n";
  ASSERT_EQ(phone.run(script, server->baseUrl()), 0) << phone.log();
  const auto asked = bodiesOf(*server, "account", "myaccount");
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(countWithUid(asked, "10086"), 1) << "the refused request, then its one repeat with the session";
}

TEST_F(Account, ALogoutEndsTheSessionOnTheDevice) {
  Device phone("account-logout");
  ASSERT_EQ(phone.run("wait 1500\n" + leaveGuide() + "wait 1500\n" + logInFromMyTab(kDemoMember) + "wait 500\nquit\n",
                      server->baseUrl()),
            0)
      << phone.log();
  // The next start resumes the saved login; the key came back from the credential store.
  ASSERT_EQ(phone.run(laterStartToMyTab() + "wait-text " + kWelcome + " 5000\ntap-text " + kWelcome +
                          "\nwait-text " + kLoggedOutLine + " 5000\nwait 500\nquit\n",
                      server->baseUrl()),
            0)
      << phone.log();
  ASSERT_EQ(bodiesOf(*server, "login", "checking").size(), 1u);
  EXPECT_EQ(bodiesOf(*server, "login", "logout").size(), 1u);

  // After the logout a start has nothing to resume.
  ASSERT_EQ(phone.run(laterStartToMyTab() + "wait 2000\ndump " + phone.file("after.json").string() + "\nquit\n",
                      server->baseUrl()),
            0)
      << phone.log();
  EXPECT_EQ(bodiesOf(*server, "login", "checking").size(), 1u);
  EXPECT_TRUE(readDump(phone.file("after.json")).hasText(kLoggedOutLine));
  EXPECT_EQ(dataFolderBytes(phone).find(kDemoMember.password), std::string::npos);
}

TEST_F(Account, QuickLoginThroughTheClubsPageLogsInAndAForeignBackAddressDoesNot) {
  Device phone("account-quick");
  const std::string script = firstStartToMyTab() + "tap-text " + kLoggedOutLine + "\nwait 800\n" + kWeiboIcon +
                             "wait-text " + kWelcome + " 20000\nquit\n";
  ASSERT_EQ(phone.run(script, server->baseUrl()), 0) << phone.log();
  const auto checks = bodiesOf(*server, "login", "checking");
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(checks[0].value("uid", ""), "10086");

  // A page that sends the browser to another host hands over nothing.
  ASSERT_TRUE(server->control({{"reset", true}}));
  ASSERT_TRUE(server->control({{"quickLoginBack", "foreign"}}));
  Device other("account-quick-foreign");
  const std::string foreign = firstStartToMyTab() + "tap-text " + kLoggedOutLine + "\nwait 800\n" + kWeiboIcon +
                              "wait 8000\n" + kClosePanel + "dump " + other.file("after.json").string() + "\nquit\n";
  ASSERT_EQ(other.run(foreign, server->baseUrl()), 0) << other.log();
  EXPECT_EQ(bodiesOf(*server, "login", "checking").size(), 1u);
  EXPECT_FALSE(readDump(other.file("after.json")).hasText(kWelcome));
}

TEST_F(Account, TheAccountFormsAsAMemberSeesThem) {
  Device phone("account-forms");
  const std::string script = firstStartToMyTab() + "tap-text " + kLoggedOutLine + "\nwait 800\ntap-text 普通会员注册\nwait 800\n" +
                             shot("register_panel.png") + kClosePanel + "tap-text " + kLoggedOutLine +
                             "\nwait 800\ntap-text 新车主注册\nwait 800\n" + shot("new_car_register_panel.png") +
                             kClosePanel + "tap-text " + kLoggedOutLine + "\nwait 800\n" + fillLoginPanel(kDemoMember.name, kDemoMember.password) +
                             "wait-text " + kWelcome + " 5000\nwait 2500\ndrag 320 900 320 300 600\nwait 1500\ntap-text 修改密码\nwait 800\n" +
                             shot("change_password_panel.png") + "dump " + phone.file("change.json").string() +
                             "\nquit\n";
  ASSERT_EQ(phone.run(script, server->baseUrl()), 0) << phone.log();
  EXPECT_TRUE(readDump(phone.file("change.json")).hasText("确认新密码"));
}

}  // namespace
}  // namespace e2e
