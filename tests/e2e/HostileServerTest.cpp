#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/AppRun.h"

// The app against a club server that misbehaves on purpose: redirects to elsewhere,
// pictures that trickle in, and the files the app leaves on the machine.
namespace {

using e2e::Device;
using e2e::leaveGuide;
using e2e::readDump;
namespace fs = std::filesystem;

// What one run of the real binary cost.
struct Walk {
  int exitStatus = -1;
  double seconds = 0;
  long peakKb = 0;  // the app's own peak resident size
};

// A phone's memory is a few hundred megabytes for an app; the walk stays well inside it.
constexpr long kPeakBoundKb = 400 * 1024;

// Runs the binary as Device::run does, but waits for it directly, so that its own peak
// resident size comes back with its exit.
Walk runWalk(const Device& phone, const std::string& script, const std::string& server) {
  const fs::path scriptFile = phone.dir() / "run.script";
  std::ofstream(scriptFile) << script;
  const std::string command = "exec '" + std::string(SORVANI_BINARY) + "' --headless --data-dir '" +
                              phone.file("data").string() + "' --server '" + server + "' --probe '" + server +
                              "' --script '" + scriptFile.string() + "' > '" + phone.file("last-run.log").string() +
                              "' 2>&1";
  Walk walk;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  if (pid < 0) return walk;
  int status = 0;
  rusage usage{};
  if (::wait4(pid, &status, 0, &usage) != pid) return walk;
  walk.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  walk.peakKb = usage.ru_maxrss;
  walk.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::printf("[ walk ] %s: %.1f s, peak %ld kB\n", phone.dir().filename().c_str(), walk.seconds, walk.peakKb);
  return walk;
}

// The member's walk: the guide, the news home, the first article and back, the video
// tab, the activity tab, the official tab's second article and back; the last dump is
// taken on the news tab.
std::string memberWalk(const Device& phone) {
  return "wait 1500\n" + leaveGuide() +
         "wait 2500\n"
         "tap 300 630\nwait 2500\n"
         "key back\nwait 1500\n"
         "tap 320 113\nwait 2500\n"
         "tap 530 113\nwait 2500\n"
         "tap 110 113\nwait 1500\n"
         "tap 300 760\nwait 2500\n"
         "key back\nwait 1500\n"
         "dump " + phone.file("last.json").string() + "\n"
         "quit\n";
}

// The paths the server was asked for, in order, by method.
std::vector<std::string> pathsAsked(const platform::testing::DemoServerProcess& server, const std::string& method) {
  std::vector<std::string> paths;
  for (const auto& line : server.requestLog())
    if (line.value("method", "") == method) paths.push_back(line.value("path", ""));
  return paths;
}

bool contains(const std::vector<std::string>& all, const std::string& one) {
  return std::find(all.begin(), all.end(), one) != all.end();
}

class HostileServer : public e2e::ServerTest {};

TEST_F(HostileServer, RedirectsToAnotherPortOrHostAreRefusedAndPicturesStayOnTheirHost) {
  auto elsewhere = e2e::startServer();
  ASSERT_TRUE(elsewhere->started()) << elsewhere->error();
  const std::string otherPort = elsewhere->baseUrl();  // the same loopback host, another port
  const std::string otherHost = "http://localhost:" + std::to_string(elsewhere->port()) + "/";
  // A 307 posts the body (uid and pass key) again wherever it points; a 302 answers
  // with that host's news.
  ASSERT_TRUE(server->control({{"redirect", {{"action", "news/detail"}, {"to", otherPort + "api/app/index.php"}, {"status", 307}}}}));
  ASSERT_TRUE(server->control({{"redirect", {{"action", "news/lists"}, {"to", otherHost + "api/app/index.php"}, {"status", 302}}}}));
  ASSERT_TRUE(server->control({{"redirect", {{"picture", "attachment/recommend/s7-launch.jpg"},
                                              {"to", otherPort + "attachment/recommend/s7-launch.jpg"}}}}));
  ASSERT_TRUE(server->control({{"redirect", {{"picture", "attachment/recommend/summer-care.jpg"},
                                              {"to", otherHost + "attachment/recommend/summer-care.jpg"}}}}));

  Device phone("hostile-redirect");
  const Walk walk = runWalk(phone, memberWalk(phone), server->baseUrl());
  ASSERT_EQ(walk.exitStatus, 0) << phone.log();
  EXPECT_LT(walk.peakKb, kPeakBoundKb);
  EXPECT_TRUE(readDump(phone.file("last.json")).hasClass("NewsHomeScreen")) << phone.log();
  // The club server was asked, and refused to follow, both times.
  EXPECT_FALSE(e2e::bodiesOf(*server, "news", "detail").empty());
  EXPECT_FALSE(e2e::bodiesOf(*server, "news", "lists").empty());
  EXPECT_NE(phone.log().find("redirect refused"), std::string::npos) << phone.log();

  // Elsewhere heard no request of the club's, only the picture moved on its own host.
  const auto posted = pathsAsked(*elsewhere, "POST");
  const auto got = pathsAsked(*elsewhere, "GET");
  EXPECT_TRUE(posted.empty()) << posted.size() << " posts, the first to " << (posted.empty() ? "" : posted.front());
  EXPECT_FALSE(contains(got, "/api/app/index.php"));
  EXPECT_TRUE(contains(got, "/attachment/recommend/s7-launch.jpg"));
  EXPECT_FALSE(contains(got, "/attachment/recommend/summer-care.jpg"));
}

TEST_F(HostileServer, APictureThatTricklesTimesOutAndThePicturesBehindItLoad) {
  // The news home's first picture comes at a byte a second.
  const std::string stalled = "/attachment/recommend/s7-launch.jpg";
  ASSERT_TRUE(server->control({{"trickle", {{"picture", stalled.substr(1)}, {"byteMs", 1000}}}}));

  Device phone("hostile-trickle");
  const Walk walk = runWalk(phone, memberWalk(phone), server->baseUrl());
  ASSERT_EQ(walk.exitStatus, 0) << phone.log();
  EXPECT_LT(walk.peakKb, kPeakBoundKb);
  EXPECT_TRUE(readDump(phone.file("last.json")).hasClass("NewsHomeScreen")) << phone.log();
  EXPECT_NE(phone.log().find("remote picture timed out"), std::string::npos) << phone.log();

  const auto got = pathsAsked(*server, "GET");
  const auto at = std::find(got.begin(), got.end(), stalled);
  ASSERT_NE(at, got.end());
  // The queue went on: the picture asked for behind it (the first article's) came.
  const bool another = std::any_of(at + 1, got.end(), [&](const std::string& p) { return p != stalled; });
  EXPECT_TRUE(another) << got.size() << " pictures asked for";
}

TEST_F(HostileServer, TheDataFolderAndEverythingInItAreTheMembersAlone) {
  Device phone("private-data");
  const Walk walk = runWalk(phone, memberWalk(phone), server->baseUrl());
  ASSERT_EQ(walk.exitStatus, 0) << phone.log();
  EXPECT_LT(walk.peakKb, kPeakBoundKb);
  EXPECT_TRUE(readDump(phone.file("last.json")).hasClass("NewsHomeScreen")) << phone.log();

  const fs::path data = phone.file("data");
  auto mode = [](const fs::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0u;
  };
  EXPECT_EQ(mode(data), 0700u);
  int files = 0, pictures = 0;
  for (const auto& entry : fs::recursive_directory_iterator(data)) {
    const unsigned m = mode(entry.path());
    if (entry.is_directory()) {
      EXPECT_EQ(m, 0700u) << entry.path();
    } else {
      ++files;
      EXPECT_EQ(m, 0600u) << entry.path();
      if (entry.path().parent_path().filename() == "pictures") ++pictures;
    }
  }
  EXPECT_GT(files, 1);
  EXPECT_GT(pictures, 0);  // the picture cache was written, so its rights were seen
}

}  // namespace
