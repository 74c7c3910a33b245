#pragma once

// The walk of a member through the news tab while the club server or the phone misbehaves,
// measured: exit status, time and the app's own peak resident size.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "e2e/AppRun.h"
#include "platform/runtime/SqliteLocalStore.h"

namespace e2e::faults {

using platform::runtime::LocalStoreAddress;
using platform::runtime::SqliteLocalStore;
using platform::runtime::Value;

inline const LocalStoreAddress kLogin{"POINT", "UID", "MODULE", "LOGIN"};
inline const LocalStoreAddress kFirstIn{"POINT", "UID", "MODULE", "firstIn"};

// The program the walks run; SORVANI_E2E_APP names another build to compare with.
inline std::string appBinary() {
  const char* other = std::getenv("SORVANI_E2E_APP");
  return other && *other ? other : SORVANI_BINARY;
}

struct Measured {
  int status = -1;
  double seconds = 0;
  long peakKb = -1;  // the app's own peak resident size
};

// Runs the app headless on `phone` as Device::run does, measuring the run. `wrap` is a
// shell prefix that ends in a command which execs its arguments (empty: none).
inline Measured runMeasured(const Device& phone, const std::string& script, const std::string& server,
                            const std::string& wrap = "") {
  const fs::path scriptFile = phone.dir() / "run.script";
  std::ofstream(scriptFile) << script;
  // No dialog answers: a headless run cancels the quit question that a stray back key asks.
  const std::string command = "SORVANI_DIALOG_ANSWERS= exec " + wrap + "'" + appBinary() +
                              "' --headless --debug --data-dir '" + (phone.dir() / "data").string() + "' --server '" +
                              server + "' --probe '" + server + "' --script '" + scriptFile.string() + "' > '" +
                              (phone.dir() / "last-run.log").string() + "' 2>&1";
  Measured m;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    std::_Exit(127);
  }
  int status = 0;
  rusage usage{};
  if (pid > 0 && ::wait4(pid, &status, 0, &usage) == pid) {
    m.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    m.peakKb = usage.ru_maxrss;
  }
  m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return m;
}

inline void report(const std::string& name, const Measured& m) {
  std::printf("[ walk     ] %s: exit %d, %.1f s, peak %ld kB\n", name.c_str(), m.status, m.seconds, m.peakKb);
}

// A phone that has been used before: past the guide, with a saved login of the demo member.
inline Value savedLogin() {
  return Value::object({{"uid", "10001"},
                        {"passKey", "7f3c2a9e41b84d0c9a6e5f1d2b3c4a5e"},
                        {"roleVO", Value::object({{"uid", "10001"}, {"username", "kavlo_demo"}})}});
}
inline void seedUsedPhone(const Device& phone) {
  fs::create_directories(phone.dir() / "data");
  SqliteLocalStore store((phone.dir() / "data").string());
  ASSERT_TRUE(store.write(kFirstIn, true));
  ASSERT_TRUE(store.write(kLogin, savedLogin()));
}
inline Value storedLogin(const Device& phone) {
  SqliteLocalStore store((phone.dir() / "data").string());
  return store.read(kLogin).value_or(Value());
}

// The walk from the news home of a phone past the guide: a tap on the top bar (which closes
// a message box the start may have brought up, and does nothing else), the first article
// and back, the video tab and its first article and back, the activity tab, back on the
// official news; the last dump is "end.json", then the app is ended (which saves, as
// leaving the front does).
inline std::string walk(const Device& phone) {
  return "wait 2500\n"
         "tap 320 40\nwait 500\n"
         "dump " + phone.file("home.json").string() + "\n"
         "tap 300 630\nwait 2500\n"
         "dump " + phone.file("article.json").string() + "\n"
         "key back\nwait 1500\n"
         "tap 320 113\nwait 2500\n"
         "tap 320 400\nwait 2500\n"
         "key back\nwait 1500\n"
         "tap 530 113\nwait 2500\n"
         "tap 110 113\nwait 2000\n"
         "dump " + phone.file("end.json").string() + "\n"
         "quit\n";
}

class FaultWalk : public ServerTest {
 protected:
  // Exit status 0 and the news tab still on show at the end of the walk.
  void expectWalkSurvived(const Device& phone, const Measured& m) {
    EXPECT_EQ(m.status, 0) << phone.log();
    EXPECT_TRUE(readDump(phone.file("end.json")).hasClass("NewsHomeScreen")) << phone.log();
  }
};

}  // namespace e2e::faults
