#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/testing/DemoServerProcess.h"

// What the demo club server's integration suites share: one real server process a suite,
// the request as the app posts it ("mod/act" and a body), a member's login and session, and
// the small readers of a reply.
namespace demosuite {

using nlohmann::json;
using platform::testing::DemoServerProcess;

// The demo member of tools/demo-server/fixtures/session.json, who owns most of the fixtures.
constexpr const char* kDemoName = "kavlo_demo";
constexpr const char* kDemoPassword = "sorvani2014";

inline std::string demoServerBinary() {
  std::string path = SORVANI_BINARY_DIR;
  path += "/tools/demo-server/demo-server";
  return path;
}

// A request log in the temporary folder, one a suite and test run: sorvani-NAME-PID.log.
inline std::string tempLog(const std::string& name) {
  std::string file = "sorvani-";
  file += name;
  file += "-";
  file += std::to_string(::getpid());
  file += ".log";
  return (std::filesystem::temp_directory_path() / file).string();
}

// Posts `body` with the action "mod/act" split into its `mod` and `act`.
inline json callOn(DemoServerProcess& server, const std::string& action, json body = json::object()) {
  const auto slash = action.find('/');
  body["mod"] = action.substr(0, slash);
  body["act"] = action.substr(slash + 1);
  return server.api(body);
}

// The login form's request; `androidtoken` is sent only when given.
inline json loginOn(DemoServerProcess& server, const std::string& name, const std::string& password,
                    const char* androidtoken = nullptr) {
  json body = {{"username", name}, {"password", password}};
  if (androidtoken) body["androidtoken"] = androidtoken;
  return callOn(server, "login/logging", body);
}

// The session fields of a login reply, as the app adds them to every member request.
inline json sessionOf(const json& login) {
  return {{"uid", login.value("uid", json())}, {"passkey", login.value("passkey", json())}};
}

// `body` with the member's `uid` and `passkey` (a login reply or a session).
inline json as(const json& session, json body = json::object()) {
  body["uid"] = session.value("uid", json());
  body["passkey"] = session.value("passkey", json());
  return body;
}

// The refusal's `msg`; empty when the reply is no refusal.
inline std::string refusalOf(const json& reply) {
  return reply.contains("error") ? reply["error"].value("msg", "") : std::string();
}

// The `key` of every row of the reply's `array`, in order.
inline std::vector<int> idsOf(const json& reply, const char* key) {
  std::vector<int> out;
  for (const auto& row : reply.value("array", json::array())) out.push_back(row.value(key, 0));
  return out;
}

// A suite fixture over one demo server for the whole suite (`Suite` keeps each suite's own),
// reset before every test unless the suite says otherwise. Suites that want a request log or
// other fixtures start the server themselves in their SetUpTestSuite with startServer.
template <class Suite, class Base = ::testing::Test>
class DemoServerSuite : public Base {
 protected:
  struct Setup {
    std::string log{};       // the request log file (removed before and after); empty: none
    std::string fixtures{};  // empty: the fixtures built next to the server
    bool resetEachTest = true;
    bool keepLog = false;  // leave the log behind for a look after the run
  };

  static void SetUpTestSuite() { startServer({}); }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
    if (!setup.log.empty() && !setup.keepLog) std::filesystem::remove(setup.log);
    setup = {};
  }
  void SetUp() override {
    Base::SetUp();
    ASSERT_TRUE(server->started()) << server->error();
    if (setup.resetEachTest) {
      ASSERT_TRUE(server->control({{"reset", true}}));
    }
  }

  static void startServer(Setup how) {
    setup = std::move(how);
    if (!setup.log.empty()) std::filesystem::remove(setup.log);
    server = new DemoServerProcess({demoServerBinary(), setup.fixtures, setup.log});
  }

  static json call(const std::string& action, json body = json::object()) {
    return callOn(*server, action, std::move(body));
  }
  // The same with the member's session fields added.
  static json call(const std::string& action, json body, const json& session) {
    body.update(session);
    return callOn(*server, action, std::move(body));
  }
  static json loginReply(const std::string& name, const std::string& password, const char* androidtoken = nullptr) {
    return loginOn(*server, name, password, androidtoken);
  }
  // The session of a member who logs in (without a device token); the login must succeed.
  static json logIn(const std::string& name, const std::string& password) {
    const json reply = loginReply(name, password);
    EXPECT_FALSE(reply.contains("error")) << reply;
    return sessionOf(reply);
  }
  // The session fields of a login with a device token, the uid as text, as the app adds them to
  // every request of the activity and booking pages.
  static json textSession(const std::string& name, const std::string& password) {
    const json login = loginReply(name, password, "d");
    return {{"uid", std::to_string(login.value("uid", 0))}, {"passkey", login.value("passkey", "")}};
  }
  // The request log written so far, as text.
  static std::string logText() {
    std::ifstream in(setup.log);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  inline static DemoServerProcess* server = nullptr;
  inline static Setup setup;
};

}  // namespace demosuite
