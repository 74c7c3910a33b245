// The cost book's figures and first entry page for a long book against a short one:
//   CostBook/20, CostBook/2000   the demo server holds a car with N entries; one run asks it
//                                for the totals ("car/fee"), the statistics ("car/report") and
//                                the first entry page ("car/feelist"), hands the replies to the
//                                app's commands, and shows that page in the entry list (rows
//                                made, laid out and painted through QtPainter).
// The ratio 2000 / 20 of the medians is printed after the table (goal: at most 2, since the
// work follows the page shown, not the length of the book).
// Run by hand: ./build/bench/costbook_bench
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/command/app/icar/account/CarFeeCommand.h"
#include "app/command/app/icar/account/CarFeelistCommand.h"
#include "app/command/app/icar/account/CarReportCommand.h"
#include "app/core/AppServices.h"
#include "app/core/Data.h"
#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/app/FeeListVO.h"
#include "app/model/app/ReportVO.h"
#include "app/module/app/view/icar/account/CarFeeListItemRenderer.h"
#include "app/utils/Log.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/Display.h"
#include "platform/qt/QtImageCodec.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/testing/DemoServerProcess.h"
#include "platform/testing/TestRuntime.h"

namespace {

namespace fs = std::filesystem;
namespace display = platform::display;
using nlohmann::json;
using platform::runtime::Value;

constexpr int kWidth = bench::kScreenWidth, kHeight = bench::kScreenHeight;
constexpr int kCar = 301;

fs::path buildDir() { return fs::canonical("/proc/self/exe").parent_path().parent_path(); }

// A fixtures folder whose demo member keeps `n` entries for car 301: a refuelling every
// third entry, the other categories between them.
fs::path bookOf(int n) {
  const fs::path dir = fs::temp_directory_path() / ("sorvani-costbook-bench-" + std::to_string(::getpid()) + "-" + std::to_string(n));
  fs::remove_all(dir);
  fs::copy(buildDir() / "tools" / "demo-server" / "fixtures", dir, fs::copy_options::recursive);
  const char* kinds[][2] = {{"stop", "停车费用"}, {"through", "通行费用"}, {"maintian", "保养费用"}, {"beauty", "洗车费用"}};
  json entries = json::array();
  for (int i = 0; i < n; ++i) {
    const int days = (n - i) / 3 + 1;
    if (i % 3 == 0)
      entries.push_back({{"carid", kCar}, {"kind", "oil"}, {"type", "加油费用"}, {"total", 300 + i % 50}, {"daysAgo", days},
                         {"fields", {{"mileage", std::to_string(10000 + i * 180)}, {"oilamount", "42"}, {"oilprice", "7"}}}});
    else
      entries.push_back({{"carid", kCar}, {"kind", kinds[i % 4][0]}, {"type", kinds[i % 4][1]}, {"total", 20 + i % 90},
                         {"daysAgo", days}, {"fields", {{"summary", "日常"}}}});
  }
  std::ofstream(dir / "costbook.json") << json{{"members", {{"10086", entries}}}}.dump();
  return dir;
}

struct Book {
  explicit Book(int n)
      : dir(bookOf(n)),
        server({(buildDir() / "tools" / "demo-server" / "demo-server").string(), dir.string(), {}, 600}) {
    if (!server.started()) return;
    const json session =
        server.api({{"mod", "login"}, {"act", "logging"}, {"username", "kavlo_demo"}, {"password", "sorvani2014"},
                    {"androidtoken", "bench"}});
    uid = session.value("uid", json());
    passkey = session.value("passkey", "");
  }
  ~Book() { fs::remove_all(dir); }
  json ask(const char* act, json body) {
    body["mod"] = "car";
    body["act"] = act;
    body["uid"] = uid;
    body["passkey"] = passkey;
    body["carid"] = kCar;
    return server.api(body);
  }

  fs::path dir;
  platform::testing::DemoServerProcess server;
  json uid;
  std::string passkey;
};

Book& bookWith(int n) {
  static std::map<int, std::unique_ptr<Book>> books;
  auto& book = books[n];
  if (!book) book = std::make_unique<Book>(n);
  return *book;
}

// The entry list of the cost book's third tab, on a phone-sized stage.
struct EntryList {
  EntryList() {
    app::AppServices::resetForTests();
    rt.runtime().images = &codec;
    rt.runtime().settings.assetsDir = (buildDir() / "assets").string();
    app::Log::verbose = false;
    app::Data::getInstance().initGameData();
    app::Data::getInstance().screenData = app::ScreenData(app::ScreenData::DeviceSize{kWidth, kHeight});
    list = std::make_shared<app::BaseList>(true);
    list->setItemRendererFactory([] { return std::make_shared<app::CarFeeListItemRenderer>(); });
    auto layout = std::make_shared<platform::controls::VerticalLayout>();
    layout->setUseVirtualLayout(false);
    layout->setGap(20);
    list->setLayout(layout);
    list->setSize(kWidth - 40, 620);
    list->setPosition(20, 535);
    display.stage()->addChild(list);
  }
  ~EntryList() { app::AppServices::resetForTests(); }

  platform::qt::QtImageCodec codec;
  platform::testing::TestRuntime rt;
  display::Display display{rt.scheduler, {0, 0, kWidth, kHeight}, kWidth, kHeight};
  std::shared_ptr<app::BaseList> list;
};

template <class Command>
void handOver(const json& reply) {
  auto command = std::make_shared<Command>();
  command->result(true, Value::fromJson(reply));
}

std::map<int, double> medianMs;

void costBook(benchmark::State& state) {
  const int n = int(state.range(0));
  Book& book = bookWith(n);
  if (!book.server.started()) return state.SkipWithError(book.server.error().c_str());
  EntryList screen;
  auto& store = *app::Data::getInstance().gameData;
  int rows = 0;
  for (auto _ : state) {
    handOver<app::CarFeeCommand>(book.ask("fee", json::object()));
    handOver<app::CarReportCommand>(book.ask("report", json::object()));
    handOver<app::CarFeelistCommand>(book.ask("feelist", {{"page", 1}, {"num", 20}}));
    screen.list->pageProperty()->pageIndex = 1;
    screen.list->setDataProvider(app::collectionOf(store.carFeeList()));
    // A full first page is applied after its 500 ms; then the frame is painted.
    screen.rt.scheduler.advanceTo(screen.rt.scheduler.now() + app::BaseList::kFirstPageApplyMs + 20);
    bench::paintDisplay(screen.display);
    benchmark::ClobberMemory();
    state.PauseTiming();
    rows = screen.list->collection() ? screen.list->collection()->length() : 0;
    if (!store.carReport() || !(store.carReport()->alloilnum > 0)) state.SkipWithError("no statistics came back");
    screen.list->setDataProvider(nullptr);
    state.ResumeTiming();
  }
  state.counters["rows"] = rows;
}

BENCHMARK(costBook)
    ->Name("CostBook")
    ->Arg(20)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& r : runs)
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
        const std::string name = r.benchmark_name();
        const int n = std::stoi(name.substr(name.find('/') + 1));
        medianMs[n] = r.GetAdjustedRealTime();
      }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (medianMs.count(20) && medianMs.count(2000) && medianMs[20] > 0) {
      const double ratio = medianMs[2000] / medianMs[20];
      std::printf("CostBook: %.3f ms for 20 entries, %.3f ms for 2000: ratio %.2f (goal <= 2): %s\n", medianMs[20],
                  medianMs[2000], ratio, ratio <= 2 ? "met" : "NOT met");
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  bench::setUpQt(argc, argv);
  platform::runtime::setDiagnosticSink([](std::string_view) {});
  RatioReporter reporter;
  return bench::runInterleaved(argc, argv, reporter);
}
