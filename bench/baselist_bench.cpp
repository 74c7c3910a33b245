// The paged list's cost of taking a page:
//   PageAppend/20     a paging BaseList holding a first page of 20 picture rows gets page 2 (20
//                     rows): timed from just before the page is applied (1000 ms after it came)
//                     through the append, the scroll back, the frame that follows (validation,
//                     the virtual layout, the juggler) and that frame painted through QtPainter.
// The goal is one 60 Hz frame, 16.7 ms; the median is printed after the table.
// Run by hand: ./build/bench/baselist_bench
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/core/Data.h"
#include "app/expand/BaseList.h"
#include "app/expand/LoadImgDefaultListItemRenderer.h"
#include "platform/controls/ListCollection.h"
#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/qt/GuiApplication.h"
#include "platform/qt/QtFontRegistry.h"
#include "platform/qt/QtPainter.h"
#include "platform/qt/QtTextEngine.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/testing/TestRuntime.h"

namespace {
namespace controls = platform::controls;
namespace display = platform::display;
namespace runtime = platform::runtime;
using runtime::Value;

constexpr int kWidth = bench::kScreenWidth, kHeight = bench::kScreenHeight;
constexpr double kListTop = 88, kListHeight = 950, kRowHeight = 120;
constexpr double kFrameMs = 1000.0 / 60;
constexpr double kGoalMs = 1000.0 / 60;

// A feed row as the feature lists make them: a remote picture over its
// placeholder, a title and a detail line, a separator.
class FeedRow : public app::LoadImgDefaultListItemRenderer {
 public:
  FeedRow() : LoadImgDefaultListItemRenderer(display::Texture::solid(100, 100, display::rgb(0xCCCCCC)), 100, 100) {
    setHeight(kRowHeight);
  }
  std::string loadUrl() const override { return data().get("pic").toString(); }

 protected:
  void initialize() override {
    texts_.build(*this, kWidth, kRowHeight);
    _img = addChild(std::make_shared<display::Image>(_texture));
    _img->setPosition(20, 10);
  }
  void commitData() override {
    if (!texts_.title) return;
    texts_.fill(data());
    addImg();
  }

 private:
  bench::FeedRowTexts texts_;
};

std::shared_ptr<controls::ListCollection> page(int number) {
  runtime::ValueList items;
  for (int i = 0; i < 20; ++i) {
    const int n = (number - 1) * 20 + i + 1;
    items.push_back(Value::object({{"title", "车主俱乐部 · 周末自驾路线 第 " + std::to_string(n) + " 帖"},
                                   {"detail", std::to_string(12 + n * 7 % 90) + " 回复"},
                                   {"pic", "data/app/thumbs/t" + std::to_string(n) + ".jpg"}}));
  }
  return std::make_shared<controls::ListCollection>(std::move(items));
}

// A screen with a header bar over one paging list.
struct PagedScreen {
  PagedScreen() {
    app::Data::getInstance().screenData = app::ScreenData(app::ScreenData::DeviceSize{kWidth, kHeight});
    display.stage()->addChild(std::make_shared<display::Quad>(kWidth, kListTop, display::rgb(0x1F5FAF)));
    list = std::make_shared<app::BaseList>(true);
    list->setItemRendererType<FeedRow>();
    list->setSize(kWidth, kListHeight);
    list->setY(kListTop);
    display.stage()->addChild(list);
    firstPage();
  }
  void advanceTo(double ms) { rt.scheduler.advanceTo(ms); }
  // Back to one applied page of 20 rows, at rest.
  void firstPage() {
    list->pageProperty()->pageIndex = 1;
    list->setDataProvider(page(1));
    advanceTo(rt.scheduler.now() + 1500);
  }
  void paint() { bench::paintDisplay(display); }

  platform::testing::TestRuntime rt;
  display::Display display{rt.scheduler, {0, 0, kWidth, kHeight}, kWidth, kHeight};
  std::shared_ptr<app::BaseList> list;
};

void pageAppend(benchmark::State& state) {
  PagedScreen screen;
  screen.paint();
  int rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    screen.firstPage();
    screen.list->pageProperty()->pageIndex = 2;
    const double due = screen.rt.scheduler.now() + app::BaseList::kLaterPageApplyMs;
    screen.list->setDataProvider(page(2));
    screen.advanceTo(due - 0.001);
    state.ResumeTiming();
    // The page is applied at `due`; the next frame falls within one frame period.
    screen.advanceTo(due + kFrameMs);
    screen.paint();
    benchmark::ClobberMemory();
    state.PauseTiming();
    rows = screen.list->collection() ? screen.list->collection()->length() : 0;
    state.ResumeTiming();
  }
  state.counters["rows_after"] = rows;
  state.counters["renderers"] = screen.list->itemRendererCount();
}

BENCHMARK(pageAppend)
    ->Name("PageAppend/20")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The table as usual, then the figure against the goal.
class GoalReporter : public benchmark::ConsoleReporter {
 public:
  GoalReporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& r : runs)
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") medianMs_ = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (medianMs_ > 0)
      std::printf("PageAppend/20: %.3f ms median for the append and its painted frame (goal < %.1f ms): %s\n",
                  medianMs_, kGoalMs, medianMs_ < kGoalMs ? "met" : "NOT met");
  }

 private:
  double medianMs_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  bench::setUpQt(argc, argv);
  // The packaged pictures are not part of this measurement: their lookups stay quiet.
  platform::runtime::setDiagnosticSink([](std::string_view) {});
  benchmark::Initialize(&argc, argv);
  GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
