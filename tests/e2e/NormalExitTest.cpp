#include <gtest/gtest.h>

#include <string>

#include "e2e/AppRun.h"

namespace {

using e2e::Device;
using e2e::kFirstTitle;
using e2e::leaveGuide;
using e2e::readDump;

class NormalExit : public e2e::ServerTest {};

// The run's line that reports the end of the app's single instances, or empty.
std::string appServicesLine(const std::string& log) {
  const auto at = log.find("[AppServices] shut down: ");
  return at == std::string::npos ? std::string() : log.substr(at, log.find('\n', at) - at);
}

TEST_F(NormalExit, QuitOrClosingTheWindowEndsTheAppBeforeQtAndKeepsTheStore) {
  struct Way {
    const char* name;
    const char* leave;
  };
  for (const Way way : {Way{"quit", "quit\n"}, Way{"window-closed", "close\n"}}) {
    SCOPED_TRACE(way.name);
    if (!server->started()) server = e2e::startServer();
    Device phone(std::string("normal-exit-") + way.name);
    const std::string first = "wait 1500\n" + leaveGuide() + "wait 2500\n" + way.leave;
    ASSERT_EQ(phone.run(first, server->baseUrl(), {}, true), 0) << phone.log();

    // Every single instance ended, none of them made again by another's teardown,
    // and only then did Qt's application end.
    const std::string log = phone.log();
    const std::string ended = appServicesLine(log);
    ASSERT_FALSE(ended.empty()) << log;
    EXPECT_GT(std::stoi(ended.substr(ended.find(": ") + 2)), 0) << ended;
    EXPECT_EQ(ended.find("made while"), std::string::npos) << ended;
    const auto qtEnded = log.find("[Qt] application shut down");
    ASSERT_NE(qtEnded, std::string::npos) << log;
    EXPECT_GT(qtEnded, log.find(ended));
    ASSERT_TRUE(server->stop());

    // The data store was saved on the way out: an offline start shows the news at once.
    const std::string second = "wait 1200\ndump " + phone.file("offline.json").string() + "\nquit\n";
    ASSERT_EQ(phone.run(second, e2e::kNowhere, {}, true), 0) << phone.log();
    const auto seen = readDump(phone.file("offline.json"));
    EXPECT_TRUE(seen.hasClass("NewsHomeScreen"));
    EXPECT_TRUE(seen.hasText(kFirstTitle)) << phone.log();
    EXPECT_FALSE(appServicesLine(phone.log()).empty());
  }
}

}  // namespace
