#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/testing/DemoServerProcess.h"

namespace e2e {

namespace fs = std::filesystem;

// The visible tree of a dump, flattened: every class name and every text, depth first.
struct Seen {
  std::vector<std::string> classes;
  std::vector<std::string> texts;

  bool hasClass(const std::string& name) const {
    return std::find(classes.begin(), classes.end(), name) != classes.end();
  }
  bool hasText(const std::string& part) const {
    for (const auto& t : texts)
      if (t.find(part) != std::string::npos) return true;
    return false;
  }
};

inline void collect(const nlohmann::json& node, Seen& seen) {
  if (node.is_array()) {
    for (const auto& c : node) collect(c, seen);
    return;
  }
  if (!node.is_object()) return;
  if (node.contains("class") && node["class"].is_string()) seen.classes.push_back(node["class"].get<std::string>());
  if (node.contains("text") && node["text"].is_string()) seen.texts.push_back(node["text"].get<std::string>());
  for (const auto& [k, v] : node.items())
    if (v.is_object() || v.is_array()) collect(v, seen);
}

inline Seen readDump(const fs::path& file) {
  Seen seen;
  std::ifstream in(file);
  if (!in.good()) return seen;
  collect(nlohmann::json::parse(in, nullptr, false), seen);
  return seen;
}

// Where screenshots a member would look at are kept.
inline fs::path shotDir() {
  fs::create_directories(E2E_SHOT_DIR);
  return E2E_SHOT_DIR;
}

// One data folder of the app (the device's storage), kept across runs until cleared.
class Device {
 public:
  explicit Device(const std::string& name) : dir_(fs::path(E2E_WORK_DIR) / name) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  const fs::path& dir() const { return dir_; }
  fs::path file(const std::string& name) const { return dir_ / name; }
  // How the app's native dialogs are answered in later runs (see the README).
  void answerDialogs(std::string answers) { dialogAnswers_ = std::move(answers); }

  // Runs the app headless with this script; server and probe as given (an empty probe: the
  // server). With debug, the diagnostics lines go to the run's log.
  int run(const std::string& script, const std::string& server, std::string probe = {}, bool debug = false) const {
    if (probe.empty()) probe = server;
    const fs::path scriptFile = dir_ / "run.script";
    {
      std::ofstream out(scriptFile);
      out << script;
    }
    const std::string answers = dialogAnswers_.empty() ? "" : "SORVANI_DIALOG_ANSWERS='" + dialogAnswers_ + "' ";
    const std::string command = answers + std::string(SORVANI_BINARY) + " --headless --data-dir '" + (dir_ / "data").string() +
                                "' " + (debug ? "--debug " : "") + "--server '" + server + "' --probe '" + probe + "' --script '" +
                                scriptFile.string() + "' > '" + (dir_ / "last-run.log").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string log() const {
    std::ifstream in(dir_ / "last-run.log");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  fs::path dir_;
  std::string dialogAnswers_;
};

inline std::unique_ptr<platform::testing::DemoServerProcess> startServer() {
  platform::testing::DemoServerProcess::Options options;
  options.binary = DEMO_SERVER_BINARY;
  options.maxSeconds = 240;
  // Named after the test: the tests run as separate processes side by side.
  static int serial = 0;
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "server";
  for (char& c : name)
    if (c == '/') c = '_';
  options.log = (fs::path(E2E_WORK_DIR) / ("server-" + name + "-" + std::to_string(++serial) + ".log")).string();
  fs::remove(options.log);
  return std::make_unique<platform::testing::DemoServerProcess>(options);
}

// The first official title of the demo club's news (tools/demo-server/fixtures/news/index.json).
inline const std::string kFirstTitle = "全新Kavlo S7正式上市";

// Script lines that swipe through the guide's four later pages and tap its entry area.
inline std::string leaveGuide() {
  std::string s;
  for (int i = 0; i < 4; ++i) s += "drag 600 500 40 500 300\nwait 700\n";
  return s + "tap 320 1036\n";
}

// The demo members of tools/demo-server/fixtures/session.json.
struct Member {
  std::string name;
  std::string password;
};
inline const Member kDemoMember{"kavlo_demo", "sorvani2014"};
inline const Member kMemberWithoutCar{"kavlo_new", "sorvani2015"};

// The my tab's line while nobody is logged in, and its welcome once `name` is.
inline const std::string kLoggedOutLine = "点击登录Kavlo关爱俱乐部账号";
inline std::string welcomeLine(const std::string& name) { return "欢迎您  " + name + " 点击退出"; }

// Script lines that type into the open login panel and tap its button.
inline std::string fillLoginPanel(const std::string& name, const std::string& password) {
  return "tap-text 用户名/邮箱/手机\ntype " + name + "\ntap-text 请输入密码\ntype " + password + "\ntap-text 登陆\n";
}

// Script lines that log `member` in from the my tab (its bottom bar button is a picture) of a
// logged-out app, and wait for the welcome line.
inline std::string logInFromMyTab(const Member& member) {
  return "tap 560 1086\nwait-text " + kLoggedOutLine + " 5000\ntap-text " + kLoggedOutLine + "\nwait 800\n" +
         fillLoginPanel(member.name, member.password) + "wait-text " + welcomeLine(member.name) + " 5000\n";
}

// A test with the demo club server running on loopback.
class ServerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  std::unique_ptr<platform::testing::DemoServerProcess> server;
};

// A loopback address where nothing listens: the club server and the probe of an offline phone.
// The add-address panel, wherever it opens: its inputs of name, e-mail, street address and
// mobile show no text to tap (they lie in the panel's first screenful).
inline std::string fillAddPanel(const std::string& name, const std::string& email, const std::string& street,
                                const std::string& mobile) {
  return "tap 405 436\ntype " + name + "\ntap 405 522\ntype " + email + "\ntap 405 608\ntype " + street +
         "\ntap 405 866\ntype " + mobile + "\nwait 300\n";
}
// Opens a picker showing `shown` and picks `entry`, then waits for what the pick brings.
inline std::string pick(const std::string& shown, const std::string& entry, const std::string& then) {
  return "tap-text " + shown + "\nwait-text " + entry + " 3000\nwait 600\ntap-text " + entry + "\nwait-text " + then +
         " 5000\nwait 600\n";
}
// The region pickers of an add-address panel just opened, walked to 浙江省 宁波市 鄞州区.
inline std::string pickNingboYinzhou() {
  return "wait-text 玄武区 5000\nwait 600\n" + pick("江苏省", "浙江省", "上城区") + pick("杭州市", "宁波市", "海曙区") +
         pick("海曙区", "鄞州区", "鄞州区");
}

inline const std::string kNowhere = "http://127.0.0.1:9/";

// The request bodies the server got for one action, in order.
inline std::vector<nlohmann::json> bodiesOf(const platform::testing::DemoServerProcess& server,
                                            const std::string& mod, const std::string& act) {
  std::vector<nlohmann::json> out;
  for (const auto& line : server.requestLog()) {
    if (!line.contains("body")) continue;
    const auto body = line["body"].is_string() ? nlohmann::json::parse(line["body"].get<std::string>(), nullptr, false)
                                               : line["body"];
    if (body.is_object() && body.value("mod", "") == mod && body.value("act", "") == act) out.push_back(body);
  }
  return out;
}

inline void ServerTest::SetUp() {
  server = startServer();
  ASSERT_TRUE(server->started()) << server->error();
}

}  // namespace e2e
