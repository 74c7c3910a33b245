// A thread's page of posts, laid out and painted as the thread detail shows it:
//   ThreadPage/10 ... /100    a post list (BaseList, a row for every post, no virtual layout)
//                             given N posts, each with a few paragraphs and emoticon codes, run
//                             until every row has laid out its body as far as the list may soon
//                             show, and painted once through QtPainter
//   ThreadPageLayout/N        the same without the paint
// Time per post and the growth from 10 to 100 posts are printed after the table (goal: linear,
// so the time per post stays flat, and a page of 20 posts ready within one 16.7 ms frame).
// Run by hand: ./build/bench/thread_page_layout
// With --keep-no-layouts the text engine keeps no layout for reuse, so every label is laid
// out each time it is measured or drawn: the figure to compare the reuse against.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/AppServices.h"
#include "app/core/Data.h"
#include "app/expand/BaseList.h"
#include "app/expand/ChatEipItem.h"
#include "app/model/interactive/CommunityThemePostVO.h"
#include "app/module/interactive/PostDetailsListItemRenderer.h"
#include "app/module/interactive/TextAndImageSprite.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/Display.h"
#include "platform/display/Rasterizer.h"
#include "platform/display/TextEngine.h"
#include "platform/display/classic/BitmapData.h"
#include "platform/qt/QtRasterizer.h"
#include "platform/qt/QtTextEngine.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/testing/TestRuntime.h"

namespace {
namespace controls = platform::controls;
namespace display = platform::display;
namespace runtime = platform::runtime;
using runtime::Value;

constexpr int kWidth = bench::kScreenWidth, kHeight = bench::kScreenHeight;
// The detail's header, its tabs and the thread header above the post list.
constexpr double kListTop = 77 + 180 + 20, kListHeight = kHeight - kListTop;
constexpr double kFrameMs = 1000.0 / 60;

const std::vector<std::string> kCodes = {"[微笑]", "[大笑]", "[偷笑]", "[赞]", "[OK]", "[握手]"};

std::shared_ptr<controls::ListCollection> posts(int n) {
  const std::vector<std::string> paragraphs = {
      "<p>去年十二月提的S7四驱版，今年一月跟车友去了趟海螺沟，一路都是压实的雪和暗冰。[酷]</p>",
      "<p>自动模式下起步基本不打滑，后轮介入很快，上坡能明显感觉到后面在推[赞]。换了冬季胎以后，"
      "三十度左右的雪坡一脚油就上去了。</p>",
      "<p>油耗方面，全程雪路加山路平均十一个多，比平时高两个左右，可以接受[微笑]。</p>",
      "<p>回楼上，换的是米其林冬季胎，原厂轮毂直接装，一套四条三千出头。[OK][握手]</p>"};
  runtime::ValueList items;
  items.reserve(n);
  for (int i = 0; i < n; ++i) {
    auto vo = std::make_shared<app::CommunityThemePostVO>();
    vo->item = i + 1;
    vo->author = i % 3 ? "车友会老刘" : "川西行者";
    vo->authorid = 30000 + i % 7;
    vo->carname = "Kavlo S7 2.0T 四驱";
    vo->authorimg = "";
    vo->dateline = 1404849720 + i * 600;
    std::string message;
    // Each post's paragraphs are its own, as a real page's are: no body text is laid out for
    // an earlier post (names, cars and the like do repeat, as they do in a thread).
    for (int p = 0; p <= i % 4; ++p) {
      const std::string& text = paragraphs[size_t((i + p) % 4)];
      message += "<p>" + std::to_string(i + 1) + "楼 " + text.substr(3);
    }
    vo->message = message;
    items.push_back(Value(std::static_pointer_cast<app::ValueObject>(vo)));
  }
  return std::make_shared<controls::ListCollection>(std::move(items));
}

// The thread detail's post list on a phone-sized stage, with the club's emoticon table.
struct PostPage {
  PostPage() {
    app::AppServices::resetForTests();
    app::Data::getInstance().screenData = app::ScreenData(app::ScreenData::DeviceSize{kWidth, kHeight});
    display::Rasterizer::setInstance(&rasterizer);
    auto& faces = app::ChatEipItem::faceSource();
    faces.codes = [] { return kCodes; };
    faces.number = [](const std::string& code) -> std::optional<int> {
      for (size_t i = 0; i < kCodes.size(); ++i)
        if (kCodes[i] == code) return int(i) + 1;
      return std::nullopt;
    };
    faces.picture = [](int) { return std::make_shared<display::BitmapData>(32, 32, true, 0xFFE0A030); };
  }
  ~PostPage() {
    display.stage()->removeChildren(0, -1, true);
    app::AppServices::resetForTests();
  }
  // A new list given `n` posts, run until its rows stand still.
  // Takes the last page off the stage (not part of laying a page out).
  // Also forgets the layouts the text engine kept, so that each page starts as a new page does.
  void clear() {
    display.stage()->removeChildren(0, -1, true);
    list.reset();
    if (auto* engine = platform::display::TextEngine::instance()) engine->fontsChanged();
  }
  void layOut(int n) {
    list = std::make_shared<app::BaseList>(false);
    auto layout = std::make_shared<controls::VerticalLayout>();
    layout->setUseVirtualLayout(false);
    list->setLayout(layout);
    list->setItemRendererFactory([] { return std::make_shared<app::PostDetailsListItemRenderer>(); });
    list->setSize(kWidth, kListHeight);
    list->setY(kListTop);
    display.stage()->addChild(list);
    list->setDataProvider(posts(n));
    frames(3);
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) rt.scheduler.advanceTo(rt.scheduler.now() + kFrameMs);
  }
  int laidOutRows() const {
    int done = 0;
    for (const auto& r : list->itemRenderers())
      if (auto row = std::dynamic_pointer_cast<app::PostDetailsListItemRenderer>(r); row && row->textAndImg())
        done += row->textAndImg()->getHeight() > 0;
    return done;
  }
  void paint() { bench::paintDisplay(display); }

  platform::testing::TestRuntime rt;
  display::Display display{rt.scheduler, {0, 0, kWidth, kHeight}, kWidth, kHeight};
  platform::qt::QtRasterizer rasterizer;
  std::shared_ptr<app::BaseList> list;
};

void run(benchmark::State& state, bool painted) {
  const int n = int(state.range(0));
  PostPage page;
  for (auto _ : state) {
    state.PauseTiming();
    page.clear();
    state.ResumeTiming();
    page.layOut(n);
    if (painted) page.paint();
    benchmark::ClobberMemory();
  }
  state.counters["rows"] = double(page.list ? page.list->itemRendererCount() : 0);
  state.counters["bodies"] = page.laidOutRows();
}

void threadPage(benchmark::State& state) { run(state, true); }
void threadPageLayout(benchmark::State& state) { run(state, false); }

BENCHMARK(threadPage)->Name("ThreadPage")->Arg(10)->Arg(20)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);
// The same without the paint: what the layout alone costs.
BENCHMARK(threadPageLayout)->Name("ThreadPageLayout")->Arg(10)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);

// The table as usual, then the time per post and the growth from 10 to 100 posts.
class GrowthReporter : public benchmark::ConsoleReporter {
 public:
  GrowthReporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& r : runs)
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
        auto& table = r.run_name.function_name == "ThreadPage" ? medians_ : layoutOnly_;
        table[std::stoi(r.run_name.args)] = r.GetAdjustedRealTime();
      }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const auto& [n, ms] : medians_) std::printf("%3d posts: %.2f ms, %.3f ms per post\n", n, ms, ms / n);
    if (medians_.count(10) && medians_.count(100) && medians_[10] > 0)
      std::printf("growth 10 -> 100 posts: %.1fx the time for 10x the posts (linear: 10x); per post %.2fx\n",
                  medians_[100] / medians_[10], (medians_[100] / 100) / (medians_[10] / 10));
    if (medians_.count(20))
      std::printf("a page of 20 posts: %.2f ms (goal: within one 16.7 ms frame)\n", medians_[20]);
    for (const auto& [n, ms] : layoutOnly_) std::printf("laid out without the paint, %3d posts: %.2f ms\n", n, ms);
  }

 private:
  std::map<int, double> medians_;
  std::map<int, double> layoutOnly_;
};

}  // namespace

int main(int argc, char** argv) {
  bool keepNone = false;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--keep-no-layouts") == 0) {
      keepNone = true;
      for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
      --argc;
      break;
    }
  bench::setUpQt(argc, argv);
  if (keepNone) platform::qt::QtTextEngine::install().setKeptLayouts(0);
  platform::runtime::setDiagnosticSink([](std::string_view) {});
  benchmark::Initialize(&argc, argv);
  GrowthReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
