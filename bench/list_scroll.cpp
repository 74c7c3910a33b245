// The list's frame cost and layout cost:
//   ScrollFrame/20, ScrollFrame/1000      one frame of a virtual list scrolling by 7 px a frame
//                                         (scroll event, validation, the virtual layout pass and
//                                         the frame's enterFrame), rows of a picture and two texts;
//                                         both lists scroll over the same first 1400 px, so they
//                                         bring rows into view at the same rate and differ only in
//                                         how many items they hold
//   PaintedFrame/20, PaintedFrame/1000    the same frame painted through QtPainter
//   HtmlLabels30/Rewrap                   laying out a list of 30 rows (every row made) of wrapped
//                                         HTML text again after its width changed
//   HtmlLabels30/NewData                  the same list given 30 new items
// The ratio of 1000 to 20 rows and the rows each list made are printed after the table.
// Run by hand: ./build/bench/list_scroll
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/List.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/ListItemRenderer.h"
#include "platform/controls/ValidationQueue.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/Display.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/qt/GuiApplication.h"
#include "platform/qt/QtFontRegistry.h"
#include "platform/qt/QtPainter.h"
#include "platform/qt/QtTextEngine.h"
#include "platform/runtime/Scheduler.h"

namespace {
namespace controls = platform::controls;
namespace display = platform::display;
namespace runtime = platform::runtime;
using runtime::Value;

constexpr int kWidth = bench::kScreenWidth, kHeight = bench::kScreenHeight;
constexpr double kListTop = 88, kListHeight = 950, kRowHeight = 120;
constexpr double kStepPx = 7, kScrollSpan = 1400;
constexpr double kFrameMs = 1000.0 / 60;

// A feed row: a picture placeholder, a title and a detail line, a separator.
class FeedRow : public controls::ListItemRenderer {
 public:
  FeedRow() { setHeight(kRowHeight); }

 protected:
  void initialize() override {
    texts_.build(*this, kWidth, kRowHeight);
    auto picture = addChild(std::make_shared<display::Quad>(100, 100, display::rgb(0xCCCCCC)));
    picture->setPosition(20, 10);
  }
  void commitData() override {
    if (!texts_.title) return;
    texts_.fill(data());
  }

 private:
  bench::FeedRowTexts texts_;
};

std::shared_ptr<controls::ListCollection> feed(int n) {
  runtime::ValueList items;
  items.reserve(n);
  for (int i = 0; i < n; ++i)
    items.push_back(Value::object({{"title", "车主俱乐部 · 周末自驾路线 第 " + std::to_string(i + 1) + " 帖"},
                                   {"detail", std::to_string(12 + i * 7 % 90) + " 回复"}}));
  return std::make_shared<controls::ListCollection>(std::move(items));
}

// A display with one virtual list of feed rows under a header bar.
struct ScrollScreen {
  explicit ScrollScreen(int rows) {
    display.stage()->addChild(std::make_shared<display::Quad>(kWidth, kListTop, display::rgb(0x1F5FAF)));
    list = std::make_shared<controls::List>();
    list->setItemRendererFactory([] { return std::make_shared<FeedRow>(); });
    list->setDataProvider(feed(rows));
    list->setSize(kWidth, kListHeight);
    list->setY(kListTop);
    display.stage()->addChild(list);
    frame();
    // One pass over the span first, so texts and rows exist as they will in the loop.
    for (double v = 0; v < kScrollSpan; v += kStepPx) step();
  }
  void frame() { scheduler.advanceTo(scheduler.now() + kFrameMs); }
  void step() {
    position = position + kStepPx >= kScrollSpan ? 0 : position + kStepPx;
    list->setVerticalScrollPosition(position);
    frame();
  }
  void paint() { bench::paintDisplay(display); }

  runtime::Scheduler scheduler;
  display::Display display{scheduler, {0, 0, kWidth, kHeight}, kWidth, kHeight};
  std::shared_ptr<controls::List> list;
  double position = 0;
};

int visibleRows() { return int(std::ceil(kListHeight / kRowHeight)) + 1; }

void report(benchmark::State& state, const ScrollScreen& screen) {
  state.counters["renderers"] = screen.list->itemRendererCount();
  state.counters["visible_rows"] = visibleRows();
}

void scrollFrame(benchmark::State& state) {
  ScrollScreen screen(int(state.range(0)));
  for (auto _ : state) {
    screen.step();
    benchmark::ClobberMemory();
  }
  report(state, screen);
}

void paintedFrame(benchmark::State& state) {
  ScrollScreen screen(int(state.range(0)));
  screen.paint();
  for (auto _ : state) {
    screen.step();
    screen.paint();
    benchmark::ClobberMemory();
  }
  report(state, screen);
}

// A row of wrapped HTML text, as high as its text.
class HtmlRow : public controls::ListItemRenderer {
 public:
  static constexpr double kPadding = 12;

 protected:
  void initialize() override {
    text_ = std::make_shared<display::TextField>(100, 10, "", bench::format(24, 0x333333));
    text_->setIsHTML(true);
    text_->setWordWrap(true);
    text_->setAutoSize(display::TextField::AutoSize::Vertical);
    text_->setPosition(kPadding, kPadding);
    addChild(text_);
  }
  void commitData() override { text_->setText(data().asString()); }
  void draw() override {
    if (isInvalid(INVALIDATION_FLAG_DATA)) commitData();
    text_->setWidth(std::max(0.0, actualWidth() - 2 * kPadding));
    setSizeInternal(actualWidth(), text_->height() + 2 * kPadding, false);
  }

 private:
  std::shared_ptr<display::TextField> text_;
};

std::shared_ptr<controls::ListCollection> htmlItems(int generation) {
  runtime::ValueList items;
  for (int i = 0; i < 30; ++i)
    items.emplace_back("<p>第 " + std::to_string(i + 1 + generation * 30) +
                       " 条 <b>车友</b>点评：周末自驾去<font color=\"#0066AF\">千岛湖</font>，"
                       "路况很好，风景优美，<i>服务区</i>也多，推荐大家 " +
                       std::to_string(i % 5 + 1) + " 月去。</p><p>回复 " + std::to_string(i * 3) + "</p>");
  return std::make_shared<controls::ListCollection>(std::move(items));
}

struct HtmlScreen {
  HtmlScreen() {
    list = std::make_shared<controls::List>();
    auto layout = std::make_shared<controls::VerticalLayout>();
    layout->setHorizontalAlign(controls::HorizontalAlign::Justify);
    list->setLayout(layout);  // every row made, each as high as its text
    list->setItemRendererFactory([] { return std::make_shared<HtmlRow>(); });
    list->setDataProvider(htmlItems(0));
    list->setSize(kWidth, kListHeight);
    display.stage()->addChild(list);
    validate();
  }
  void validate() { controls::ValidationQueue::current()->validateNow(); }

  runtime::Scheduler scheduler;
  display::Display display{scheduler, {0, 0, kWidth, kHeight}, kWidth, kHeight};
  std::shared_ptr<controls::List> list;
};

void htmlRewrap(benchmark::State& state) {
  HtmlScreen screen;
  bool narrow = false;
  for (auto _ : state) {
    narrow = !narrow;
    screen.list->setWidth(narrow ? kWidth - 40 : kWidth);
    screen.validate();
    benchmark::ClobberMemory();
  }
  state.counters["rows"] = screen.list->itemRendererCount();
  state.counters["content_height"] = screen.list->maxVerticalScrollPosition() + kListHeight;
}

void htmlNewData(benchmark::State& state) {
  HtmlScreen screen;
  int generation = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto data = htmlItems(++generation % 7);
    state.ResumeTiming();
    screen.list->setDataProvider(data);
    screen.validate();
    benchmark::ClobberMemory();
  }
  state.counters["rows"] = screen.list->itemRendererCount();
}

void configure(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
}
BENCHMARK(scrollFrame)->Name("ScrollFrame")->Arg(20)->Arg(1000)->Apply(configure);
BENCHMARK(paintedFrame)->Name("PaintedFrame")->Arg(20)->Arg(1000)->Apply(configure);
BENCHMARK(htmlRewrap)->Name("HtmlLabels30/Rewrap")->Apply(configure);
BENCHMARK(htmlNewData)->Name("HtmlLabels30/NewData")->Apply(configure);

// The table as usual, then the ratios the goal is stated in.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}  // plain text: the figures are pasted into notes
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& r : runs) {
      if (r.run_type != Run::RT_Aggregate || r.aggregate_name != "median") continue;
      auto c = r.counters.find("renderers");
      medians_[r.run_name.str()] = {r.GetAdjustedCPUTime(), c != r.counters.end() ? c->second.value : 0};
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const char* name : {"ScrollFrame", "PaintedFrame"}) {
      const Figures* small = find(std::string(name) + "/20/");
      const Figures* big = find(std::string(name) + "/1000/");
      if (!small || !big) continue;
      std::printf("%-13s 1000 rows %8.2f us, 20 rows %8.2f us per frame: %.3fx (goal <= 1.2x); rows made %g and %g, "
                  "%d in view (bound %d)\n",
                  name, big->cpu, small->cpu, big->cpu / small->cpu, big->renderers, small->renderers, visibleRows(),
                  visibleRows() + 2);
    }
  }

 private:
  struct Figures {
    double cpu;
    double renderers;
  };
  const Figures* find(const std::string& prefix) const {
    for (const auto& [name, f] : medians_)
      if (name.rfind(prefix, 0) == 0) return &f;
    return nullptr;
  }
  std::map<std::string, Figures> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  bench::setUpQt(argc, argv);
  RatioReporter reporter;
  return bench::runInterleaved(argc, argv, reporter);
}
