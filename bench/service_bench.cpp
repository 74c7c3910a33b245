// The server client's cost over the network client it uses: one request-reply round
// trip through Service against a bare round trip through the same Qt HTTP client and
// against curl on a kept-alive connection, all to the same demo server in the same
// run, and parsing and handling a 20-record reply. The last line gives Service / curl.
//
//   ./build/bench/service_bench
#include <benchmark/benchmark.h>

#include <QEventLoop>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/core/AppServices.h"
#include "app/core/Data.h"
#include "app/expand/InitLoading.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/MonitorManager.h"
#include "app/net/RequestManager.h"
#include "app/net/ResponseErrorManager.h"
#include "app/net/ResponseManager.h"
#include "app/net/Service.h"
#include "app/net/ServiceList.h"
#include "app/themes/AssetsManager.h"
#include "app/utils/Log.h"
#include "platform/display/Display.h"
#include "platform/qt/GuiApplication.h"
#include "platform/qt/QtHttpClient.h"
#include "platform/qt/QtTimeSource.h"
#include "platform/testing/DemoServerProcess.h"
#include "platform/testing/TestRuntime.h"

namespace {

using platform::runtime::Value;

std::string demoServerBinary() {
  const auto exe = std::filesystem::read_symlink("/proc/self/exe");
  return (exe.parent_path().parent_path() / "tools" / "demo-server" / "demo-server").string();
}

// The mean time of one round trip of the last run of each timed benchmark, in ms.
double bareMeanMs = 0;
double serviceMeanMs = 0;
double curlMeanMs = 0;

constexpr const char* kIndexBody = R"({"page":1,"num":20,"mod":"news","act":"index","passkey":""})";

double elapsedMs(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

void turnUntil(const std::function<bool()>& done) {
  QEventLoop loop;
  while (!done()) loop.processEvents(QEventLoop::WaitForMoreEvents);
}

class CountingCommand : public app::IServiceCommand {
 public:
  void execute() override {}
  void result(bool isSuccessful, const Value& data) override {
    ++results;
    records += isSuccessful ? data.get("array").length() : 0;
  }
  int results = 0;
  std::size_t records = 0;
};

// One run of the client as the app has it, diagnostics off, on the given HTTP client.
struct ClientRun {
  platform::testing::TestRuntime rt;
  std::shared_ptr<platform::display::Display> display =
      std::make_shared<platform::display::Display>(rt.scheduler, platform::display::Rect{0, 0, 640, 960}, 640, 960);

  explicit ClientRun(std::string server) {
    rt.runtime().settings.server = std::move(server);
    app::Log::verbose = false;
    app::Data::getInstance().initGameData();
  }
  ~ClientRun() {
    app::AppServices::resetForTests();
  }
};

platform::testing::DemoServerProcess& server() {
  static platform::testing::DemoServerProcess s({demoServerBinary(), {}, {}, 600});
  return s;
}

void BM_BareRoundTrip(benchmark::State& state) {
  if (!server().started()) return state.SkipWithError(server().error().c_str());
  ClientRun run(server().baseUrl());
  platform::qt::QtTimeSource time(run.rt.scheduler);
  platform::qt::QtHttpClient http(run.rt.scheduler);
  time.start();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    platform::runtime::HttpRequest request;
    request.url = app::ServiceList::apiUrl();
    request.headers = {{"Content-Type", "application/json"}};
    request.body = kIndexBody;
    bool done = false;
    http.send(std::move(request), {[&](const platform::runtime::HttpReply& r) {
                                     benchmark::DoNotOptimize(r.text.size());
                                     done = true;
                                   },
                                   [&](const platform::runtime::HttpError&) { done = true; }});
    turnUntil([&] { return done; });
  }
  bareMeanMs = elapsedMs(start) / double(state.iterations());
}
BENCHMARK(BM_BareRoundTrip)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_ServiceRoundTrip(benchmark::State& state) {
  if (!server().started()) return state.SkipWithError(server().error().c_str());
  ClientRun run(server().baseUrl());
  platform::qt::QtTimeSource time(run.rt.scheduler);
  platform::qt::QtHttpClient http(run.rt.scheduler);
  run.rt.runtime().http = &http;
  time.start();
  auto command = std::make_shared<CountingCommand>();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const int before = command->results;
    app::Service::send("news/index", command, Value::object({{"page", 1}, {"num", 20}}));
    turnUntil([&] { return command->results > before; });
  }
  serviceMeanMs = elapsedMs(start) / double(state.iterations());
  if (command->records == 0) state.SkipWithError("the replies held no records");
}
BENCHMARK(BM_ServiceRoundTrip)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// One curl process posts the same request kCurlRequests times to the same address,
// so that the requests travel on one kept-alive connection, as the app's do; curl's
// own time of each transfer is the iteration's time.
constexpr int kCurlRequests = 400;

std::vector<double> curlTransferSeconds(const std::string& url) {
  std::string command = "curl --silent --show-error --write-out '%{time_total}\\n'"
                        " --header 'Content-Type: application/json' --data-raw '" +
                        std::string(kIndexBody) + "'";
  // Each address takes the --output before it, so every reply is dropped, not only the first.
  for (int i = 0; i < kCurlRequests; ++i) command += " --output /dev/null '" + url + "'";
  std::vector<double> seconds;
  FILE* out = ::popen(command.c_str(), "r");
  if (!out) return seconds;
  char line[64];
  while (std::fgets(line, sizeof line, out)) seconds.push_back(std::strtod(line, nullptr));
  if (::pclose(out) != 0) seconds.clear();
  return seconds;
}

void BM_CurlRoundTrip(benchmark::State& state) {
  if (!server().started()) return state.SkipWithError(server().error().c_str());
  const std::vector<double> seconds =
      curlTransferSeconds(server().baseUrl() + std::string(app::ServiceList::SERVER_URL));
  if (seconds.size() != std::size_t(kCurlRequests)) return state.SkipWithError("curl did not answer every request");
  double total = 0;
  std::size_t i = 0;
  for (auto _ : state) {
    state.SetIterationTime(seconds[i]);
    total += seconds[i++];
  }
  curlMeanMs = 1000 * total / double(i);
}
BENCHMARK(BM_CurlRoundTrip)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(kCurlRequests);

// A reply of 20 news records as the server sends them, with escaped Chinese texts.
std::string twentyRecords() {
  nlohmann::json array = nlohmann::json::array();
  for (int i = 1; i <= 20; ++i)
    array.push_back({{"id", i},
                     {"title", "索瓦尼车主俱乐部第" + std::to_string(i) + "期活动报名开始"},
                     {"summary", "本周末在城市公园举办自驾活动，欢迎车友携家人参加。"},
                     {"img", "data/news/" + std::to_string(i) + ".jpg"},
                     {"dateline", 1700000000 + i},
                     {"views", 100 * i}});
  return nlohmann::json{{"array", array}, {"count", 20}, {"in", 1}, {"out", 2}, {"excl", 1}}.dump(-1, ' ', true);
}

void BM_HandleTwentyRecordReply(benchmark::State& state) {
  ClientRun run("http://club.test/");
  auto command = std::make_shared<CountingCommand>();
  const std::string reply = twentyRecords();
  for (auto _ : state) {
    run.rt.http.scriptReply("", reply);
    app::Service::send("news/index", command, Value::object({{"page", 1}, {"num", 20}}));
    run.rt.advance(10);  // the reply, and the filing of its record
  }
  if (command->records != 20u * static_cast<std::size_t>(state.iterations())) state.SkipWithError("records lost");
  state.SetBytesProcessed(static_cast<int64_t>(reply.size()) * state.iterations());
}
BENCHMARK(BM_HandleTwentyRecordReply)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  platform::qt::ensureGuiApplication(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The bare client's figure tells how much of the gap is the Qt client's and how much Service's own.
  if (serviceMeanMs > 0 && curlMeanMs > 0)
    std::printf("Service %.3f ms, bare Qt client %.3f ms, curl %.3f ms per round trip: Service / curl = %.2fx "
                "(goal at most 1.2x)\n",
                serviceMeanMs, bareMeanMs, curlMeanMs, serviceMeanMs / curlMeanMs);
  return 0;
}
