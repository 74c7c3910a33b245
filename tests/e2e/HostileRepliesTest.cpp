#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "e2e/AppRun.h"

namespace {

using e2e::Device;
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

struct Walk {
  int status = -1;
  long peakKb = 0;  // the app process's own peak resident size
  double seconds = 0;
};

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

// Runs the walk headless under GNU time, which reports the app's peak resident
// size; SORVANI_MEASURE_BINARY runs another build of the app the same way.
Walk walk(const Device& phone, const std::string& server) {
  const char* other = std::getenv("SORVANI_MEASURE_BINARY");
  const std::string binary = other && *other ? other : SORVANI_BINARY;
  const e2e::fs::path scriptFile = phone.file("walk.script");
  const e2e::fs::path timing = phone.file("time.txt");
  {
    std::ofstream out(scriptFile);
    out << walkScript(phone);
  }
  e2e::fs::remove(timing);
  const std::string command = "ulimit -v " + std::to_string(kAddressSpaceKb) + "; /usr/bin/time -f '%M %e' -o '" +
                              timing.string() + "' timeout " +
                              std::to_string(kWalkLimitSeconds) + " " + binary + " --headless --data-dir '" +
                              phone.file("data").string() + "' --server '" + server + "' --probe '" + server +
                              "' --script '" + scriptFile.string() + "' > '" + phone.file("last-run.log").string() +
                              "' 2>&1";
  const auto start = std::chrono::steady_clock::now();
  const int status = std::system(command.c_str());
  Walk w;
  w.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  w.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(timing);
  std::string line, last;
  while (std::getline(in, line))
    if (!line.empty()) last = line;  // a killed run writes a line of its own before the figures
  std::sscanf(last.c_str(), "%ld", &w.peakKb);
  std::printf("[ walk ] %s: exit %d, peak %ld MB, %.1f s\n", phone.dir().filename().c_str(), w.status,
              w.peakKb / 1024, w.seconds);
  return w;
}

class HostileReplies : public e2e::ServerTest {
 protected:
  // The walk ends normally, still on the news tab, within the memory bound.
  void expectSurvived(const Device& phone, const Walk& w) {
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
  const Walk w = walk(phone, server->baseUrl());
  expectSurvived(phone, w);
}

// 25 000 titles (about 7 MB, under the bound): the list makes only the rows that show.
TEST_F(HostileReplies, ALongListShowsOnlyTheRowsInView) {
  ASSERT_TRUE(server->control({{"action", "news/index"}, {"listRecords", 25000}}));
  Device phone("hostile-long-list");
  const Walk w = walk(phone, server->baseUrl());
  expectSurvived(phone, w);
  EXPECT_TRUE(readDump(phone.file("last.json")).hasText("Kavlo news 1:")) << phone.log().substr(0, 4000);
}

// One article line of 1 MB without a break opportunity.
TEST_F(HostileReplies, AMegabyteLineInAnArticleDoesNotHangTheApp) {
  ASSERT_TRUE(server->control({{"action", "news/detail"}, {"longLineBytes", 1 << 20}}));
  Device phone("hostile-long-line");
  const Walk w = walk(phone, server->baseUrl());
  expectSurvived(phone, w);
}

// A server page instead of JSON: the notice shows a few lines of it.
TEST_F(HostileReplies, PagesThatAreNotJsonGiveASmallNotice) {
  for (const std::size_t bytes : {std::size_t(10 * 1024), std::size_t(1 << 20)}) {
    SCOPED_TRACE(bytes);
    ASSERT_TRUE(server->control({{"reset", true}}));
    ASSERT_TRUE(server->control({{"action", "news/index"}, {"htmlBytes", bytes}}));
    Device phone("hostile-not-json-" + std::to_string(bytes / 1024) + "k");
    const Walk w = walk(phone, server->baseUrl());
    expectSurvived(phone, w);
  }
}

}  // namespace
