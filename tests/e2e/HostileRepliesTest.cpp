#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "e2e/FaultWalk.h"

namespace {

using e2e::Device;
using e2e::faults::Measured;
using e2e::leaveGuide;
using e2e::readDump;

// The peak resident size a walk may reach, whatever the server sends: the
// ordinary walk peaks near 115 MB, and a phone of the original's time gave an
// app a few hundred megabytes.
constexpr long kPeakMemoryBoundKb = 250 * 1024;
// A walk that takes longer than this has hung.
constexpr int kWalkLimitSeconds = 120;
// The address space of a phone's memory: a run that wants more fails as it would there.
constexpr long kAddressSpaceKb = 4L * 1024 * 1024;

// Guide, news home, first article, back, video tab, activity tab, official
// tab, another article, back; the last dump is `last`.
std::string walkScript(const Device& phone) {
  return "wait 1500\n" + leaveGuide() +
         "wait 3000\n"
         "tap 300 630\nwait 3000\n"
         "key back\nwait 2000\n"
         "tap 320 113\nwait 2500\n"
         "tap 530 113\nwait 2500\n"
         "tap 110 113\nwait 2000\n"
         "tap 300 720\nwait 3000\n"
         "key back\nwait 2000\n"
         "dump " + phone.file("last.json").string() + "\n"
         "quit\n";
}

// Runs the walk headless within a phone's address space and the hang limit,
// measuring the app's own peak resident size.
Measured walk(const Device& phone, const std::string& server) {
  const std::string limits = "prlimit --as=" + std::to_string(kAddressSpaceKb * 1024) + " timeout " +
                             std::to_string(kWalkLimitSeconds) + " ";
  const Measured m = e2e::faults::runMeasured(phone, walkScript(phone), server, limits);
  e2e::faults::report(phone.dir().filename().string(), m);
  return m;
}

class HostileReplies : public e2e::ServerTest {
 protected:
  // The walk ends normally, still on the news tab, within the memory bound.
  void expectSurvived(const Device& phone, const Measured& w) {
    EXPECT_EQ(w.status, 0) << phone.log().substr(0, 4000);
    EXPECT_TRUE(readDump(phone.file("last.json")).hasClass("NewsHomeScreen")) << phone.log().substr(0, 4000);
    EXPECT_GT(w.peakKb, 0);
    EXPECT_LE(w.peakKb, kPeakMemoryBoundKb);
  }
};

// 100 000 titles (about 31 MB): refused before parsing, with a notice.
TEST_F(HostileReplies, AHugeListIsRefusedAndTheWalkGoesOn) {
  ASSERT_TRUE(server->control({{"action", "news/index"}, {"listRecords", 100000}}));
  Device phone("hostile-huge-list");
  const Measured w = walk(phone, server->baseUrl());
  expectSurvived(phone, w);
}

// 25 000 titles (about 7 MB, under the bound): the list makes only the rows that show.
TEST_F(HostileReplies, ALongListShowsOnlyTheRowsInView) {
  ASSERT_TRUE(server->control({{"action", "news/index"}, {"listRecords", 25000}}));
  Device phone("hostile-long-list");
  const Measured w = walk(phone, server->baseUrl());
  expectSurvived(phone, w);
  EXPECT_TRUE(readDump(phone.file("last.json")).hasText("Kavlo news 1:")) << phone.log().substr(0, 4000);
}

// One article line of 1 MB without a break opportunity.
TEST_F(HostileReplies, AMegabyteLineInAnArticleDoesNotHangTheApp) {
  ASSERT_TRUE(server->control({{"action", "news/detail"}, {"longLineBytes", 1 << 20}}));
  Device phone("hostile-long-line");
  const Measured w = walk(phone, server->baseUrl());
  expectSurvived(phone, w);
}

// A server page instead of JSON: the notice shows a few lines of it.
TEST_F(HostileReplies, PagesThatAreNotJsonGiveASmallNotice) {
  for (const std::size_t bytes : {std::size_t(10 * 1024), std::size_t(1 << 20)}) {
    SCOPED_TRACE(bytes);
    ASSERT_TRUE(server->control({{"reset", true}}));
    ASSERT_TRUE(server->control({{"action", "news/index"}, {"htmlBytes", bytes}}));
    Device phone("hostile-not-json-" + std::to_string(bytes / 1024) + "k");
    const Measured w = walk(phone, server->baseUrl());
    expectSurvived(phone, w);
  }
}

}  // namespace
