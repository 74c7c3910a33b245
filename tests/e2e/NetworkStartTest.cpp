#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "e2e/AppRun.h"

namespace {

using e2e::Device;
using e2e::kFirstTitle;
using e2e::leaveGuide;
using e2e::readDump;

class NetworkStart : public e2e::ServerTest {};

TEST_F(NetworkStart, GoesOnlineWhenTheProbeAnswersAndOfflineWhenItDoesNot) {
  Device online("probe-online");
  ASSERT_EQ(online.run("wait 1500\nquit\n", server->baseUrl(), {}, true), 0) << online.log();
  EXPECT_NE(online.log().find("Service.available"), std::string::npos) << online.log();

  Device offline("probe-offline");
  ASSERT_EQ(offline.run("wait 1500\nquit\n", server->baseUrl(), e2e::kNowhere, true), 0) << offline.log();
  EXPECT_NE(offline.log().find("Service.unavailable"), std::string::npos) << offline.log();
}

TEST_F(NetworkStart, OfflineStartShowsTheSavedCopyAtOnce) {
  // Online the news arrive; then the member leaves the app, which saves its data store:
  // by sending it to the back, or by the back key with the quit confirmed.
  struct Way {
    const char* name;
    const char* leave;
  };
  for (const Way way : {Way{"to-the-back", "deactivate\nwait 300\nquit\n"}, Way{"quit-confirmed", "key back\nwait 2000\n"}}) {
    SCOPED_TRACE(way.name);
    if (!server->started()) server = e2e::startServer();
    Device phone(std::string("offline-copy-") + way.name);
    phone.answerDialogs("0");
    const std::string first = "wait 1500\n" + leaveGuide() + "wait 2500\n" + way.leave;
    ASSERT_EQ(phone.run(first, server->baseUrl()), 0) << phone.log();
    ASSERT_TRUE(server->stop());

    // No club server now: the stored news show without waiting for any reply.
    const std::string second = "wait 1200\ndump " + phone.file("offline.json").string() + "\nquit\n";
    ASSERT_EQ(phone.run(second, e2e::kNowhere, {}, true), 0) << phone.log();
    EXPECT_NE(phone.log().find("Service.unavailable"), std::string::npos);
    const auto seen = readDump(phone.file("offline.json"));
    EXPECT_TRUE(seen.hasClass("NewsHomeScreen"));
    EXPECT_TRUE(seen.hasText(kFirstTitle)) << phone.log();
  }
}

TEST_F(NetworkStart, ServerStoppedMidRunTurnsTheAppOfflineWithoutACrash) {
  Device phone("server-gone");
  // Starts online on the news tab, then (while the script waits) the server goes; a
  // pull-down on the official list and a tap on the video tab send requests that fail.
  const std::string script = "wait 1500\n" + leaveGuide() + "wait 6000\n"
                             "drag 320 700 320 1000 400\nwait 1500\n"
                             "tap 320 113\nwait 2500\n"
                             "dump " + phone.file("after.json").string() + "\nquit\n";
  int rc = -1;
  std::thread app([&] { rc = phone.run(script, server->baseUrl(), {}, true); });
  std::this_thread::sleep_for(std::chrono::milliseconds(6500));
  server->stop();
  app.join();
  EXPECT_EQ(rc, 0) << phone.log();
  const std::string log = phone.log();
  // The start found the network; a failed request checked it again and found none.
  const auto up = log.find("Service.available");
  ASSERT_NE(up, std::string::npos) << log;
  EXPECT_NE(log.find("Service.unavailable", up), std::string::npos) << log;
  EXPECT_TRUE(readDump(phone.file("after.json")).hasClass("NewsHomeScreen"));
}

}  // namespace
