// demo-server: the club server's side of the API on loopback, for tests and demo runs.
//
//   demo-server [--port N] [--fixtures DIR] [--log FILE] [--max-seconds N]
//
// --port 0 (the default) picks a free port. The first line on standard output is
// always "listening on 127.0.0.1:PORT". It stops on SIGTERM or SIGINT, and by itself
// after --max-seconds when given.

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

#include "DemoServer.h"
#include "FixtureStore.h"
#include "RequestLog.h"

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr int kUsageExit = 2;

struct Options {
  int port = 0;
  std::filesystem::path fixtures;
  std::string log;
  long maxSeconds = 0;  // 0: no limit
};

int usage(const char* why) {
  std::fprintf(stderr, "demo-server: %s\nusage: demo-server [--port N] [--fixtures DIR] [--log FILE] [--max-seconds N]\n",
               why);
  return kUsageExit;
}

bool parseNumber(const std::string& text, long low, long high, long& out) {
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || v < low || v > high) return false;
  out = v;
  return true;
}

// The fixtures are built next to the program.
std::filesystem::path defaultFixtures() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path("fixtures") : exe.parent_path() / "fixtures";
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  o.fixtures = defaultFixtures();
  for (int i = 1; i < argc; ++i) {
    const std::string_view name = argv[i];
    if (i + 1 >= argc) return usage("every option takes a value");
    const std::string value = argv[++i];
    long n = 0;
    if (name == "--port") {
      if (!parseNumber(value, 0, 65535, n)) return usage("--port is 0 to 65535");
      o.port = int(n);
    } else if (name == "--fixtures") {
      o.fixtures = value;
    } else if (name == "--log") {
      o.log = value;
    } else if (name == "--max-seconds") {
      if (!parseNumber(value, 1, 86400 * 7, n)) return usage("--max-seconds is a positive number of seconds");
      o.maxSeconds = n;
    } else {
      return usage("unknown option");
    }
  }
  if (!std::filesystem::is_directory(o.fixtures)) return usage("the fixtures folder does not exist");

  // Every thread made from here on inherits the blocked signals; one waiter takes them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  signal(SIGPIPE, SIG_IGN);

  demo::FixtureStore fixtures(o.fixtures);
  demo::RequestLog log(o.log);
  if (!log.ok()) return usage("cannot write the log file");
  demo::DemoServer server(fixtures, log);
  httplib::Server& http = server.http();

  int port = o.port;
  if (port == 0) {
    port = http.bind_to_any_port(kHost);
    if (port <= 0) return usage("no free port");
  } else if (!http.bind_to_port(kHost, port)) {
    std::fprintf(stderr, "demo-server: cannot listen on %s:%d\n", kHost, port);
    return 1;
  }
  std::printf("listening on %s:%d\n", kHost, port);
  std::fflush(stdout);

  std::thread waiter([&] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(o.maxSeconds);
    const timespec tick{0, 200 * 1000 * 1000};
    while (true) {
      siginfo_t info;
      if (sigtimedwait(&stopSignals, &info, &tick) > 0) break;
      if (o.maxSeconds > 0 && std::chrono::steady_clock::now() >= deadline) break;
    }
    // stop() does nothing before the server runs, and the listener starts right after this thread.
    for (int i = 0; i < 500 && !http.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    server.interruptDelays();
    http.stop();
  });
  http.listen_after_bind();
  waiter.join();
  return 0;
}
