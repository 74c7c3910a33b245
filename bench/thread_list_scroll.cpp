// The forum's thread list while it scrolls:
//   ThreadFrame/20, ThreadFrame/200       one frame of the paged thread list (BaseList with the
//                                         thread rows: reply badge, subject through the safe HTML
//                                         subset, date, digest mark, author) scrolling by 7 px a
//                                         frame over its first 1400 px, with 20 or 200 threads loaded
//   PaintedThreadFrame/20, /200           the same frame painted through QtPainter
// The ratio of 200 to 20 threads and the rows each list made are printed after the table
// (goal: at most 1.2x, and at most the visible rows plus two made).
// Run by hand: ./build/bench/thread_list_scroll
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/core/AppServices.h"
#include "app/core/Data.h"
#include "app/expand/BaseList.h"
#include "app/model/interactive/CommunityThemeThreadVO.h"
#include "app/module/interactive/NoteListItemRenderer.h"
#include "platform/controls/ListCollection.h"
#include "platform/display/Display.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/testing/TestRuntime.h"

namespace {
namespace controls = platform::controls;
namespace display = platform::display;
namespace runtime = platform::runtime;
using runtime::Value;

constexpr int kWidth = bench::kScreenWidth, kHeight = bench::kScreenHeight;
constexpr double kListTop = 154, kListHeight = kHeight - kListTop;
constexpr double kStepPx = 7, kScrollSpan = 1400;
constexpr double kFrameMs = 1000.0 / 60;

std::shared_ptr<controls::ListCollection> threads(int n) {
  runtime::ValueList items;
  items.reserve(n);
  for (int i = 0; i < n; ++i) {
    auto vo = std::make_shared<app::CommunityThemeThreadVO>();
    vo->tid = 8000 + i;
    vo->subject = "S7用车心得第" + std::to_string(i + 1) + "帖：<b>周末自驾</b>去千岛湖，油耗和路况都记下来了";
    vo->date = "2014-07-0" + std::to_string(1 + i % 9) + " 09:3" + std::to_string(i % 10);
    vo->author = i % 3 ? "车友会老刘" : "川西行者";
    vo->replies = 3 + i * 17 % 1100;
    vo->digest = i % 4 == 0 ? 1 : 0;
    items.push_back(Value(std::static_pointer_cast<app::ValueObject>(vo)));
  }
  return std::make_shared<controls::ListCollection>(std::move(items));
}

// The thread list's page: a header band and one paging list of thread rows.
struct ThreadScreen {
  explicit ThreadScreen(int rows) {
    app::AppServices::resetForTests();
    app::Data::getInstance().screenData = app::ScreenData(app::ScreenData::DeviceSize{kWidth, kHeight});
    display.stage()->addChild(std::make_shared<display::Quad>(kWidth, kListTop, display::rgb(0x1F5FAF)));
    list = std::make_shared<app::BaseList>(true);
    list->setItemRendererType<app::NoteListItemRenderer>();
    list->setSize(kWidth, kListHeight);
    list->setY(kListTop);
    display.stage()->addChild(list);
    list->setDataProvider(threads(rows));
    frames(90);
    // One pass over the span first, so texts and rows exist as they will in the loop.
    for (double v = 0; v < kScrollSpan; v += kStepPx) step();
  }
  ~ThreadScreen() {
    display.stage()->removeChildren(0, -1, true);
    app::AppServices::resetForTests();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.scheduler.advanceTo(rt.scheduler.now() + kFrameMs);
  }
  void step() {
    position = position + kStepPx >= kScrollSpan ? 0 : position + kStepPx;
    list->setVerticalScrollPosition(position);
    frames(1);
  }
  void paint() { bench::paintDisplay(display); }

  platform::testing::TestRuntime rt;
  display::Display display{rt.scheduler, {0, 0, kWidth, kHeight}, kWidth, kHeight};
  std::shared_ptr<app::BaseList> list;
  double position = 0;
};

int visibleRows() { return int(std::ceil(kListHeight / app::NoteListItemRenderer::kRowHeight)) + 1; }

void report(benchmark::State& state, const ThreadScreen& screen) {
  state.counters["renderers"] = screen.list->itemRendererCount();
  state.counters["visible_rows"] = visibleRows();
}

void threadFrame(benchmark::State& state) {
  ThreadScreen screen(int(state.range(0)));
  for (auto _ : state) {
    screen.step();
    benchmark::ClobberMemory();
  }
  report(state, screen);
}

void paintedThreadFrame(benchmark::State& state) {
  ThreadScreen screen(int(state.range(0)));
  screen.paint();
  for (auto _ : state) {
    screen.step();
    screen.paint();
    benchmark::ClobberMemory();
  }
  report(state, screen);
}

BENCHMARK(threadFrame)->Name("ThreadFrame")->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(paintedThreadFrame)->Name("PaintedThreadFrame")->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);

// The table as usual, then the ratios of 200 to 20 threads and the rows made.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& r : runs) {
      if (r.run_type != Run::RT_Aggregate || r.aggregate_name != "median") continue;
      medians_[r.run_name.function_name + "/" + r.run_name.args] = r.GetAdjustedRealTime();
      if (const auto it = r.counters.find("renderers"); it != r.counters.end())
        renderers_[r.run_name.function_name + "/" + r.run_name.args] = it->second;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const char* name : {"ThreadFrame", "PaintedThreadFrame"}) {
      const double few = medians_[std::string(name) + "/20"];
      const double many = medians_[std::string(name) + "/200"];
      if (few > 0)
        std::printf("%s: 200 threads %.1f us, 20 threads %.1f us: %.2fx (goal at most 1.2x); rows made %.0f and %.0f "
                    "(visible %d, goal at most %d)\n",
                    name, many, few, many / few, renderers_[std::string(name) + "/200"],
                    renderers_[std::string(name) + "/20"], visibleRows(), visibleRows() + 2);
    }
  }

 private:
  std::map<std::string, double> medians_;
  std::map<std::string, double> renderers_;
};

}  // namespace

int main(int argc, char** argv) {
  bench::setUpQt(argc, argv);
  platform::runtime::setDiagnosticSink([](std::string_view) {});
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
