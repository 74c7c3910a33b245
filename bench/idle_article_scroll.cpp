// The per-frame cost of scrolling a long article body, at its start and after
// a third of it was read:
//   ArticleScroll/Start        one frame of the body scrolling by 7 px (scroll
//                              event, the body's band update, validation, the
//                              frame's enterFrame) and its paint through QtPainter,
//                              over the first 1400 px of a 100 kB article
//   ArticleScroll/AfterThird   the same frame over 1400 px a third of the way in,
//                              after the member scrolled there step by step
// Both figures should be equal within noise: what is on the display list is the
// band around the scroll position, whatever was read before. The pieces on the
// body and the pieces placed so far are printed as counters.
// Run by hand: ./build/bench/idle_article_scroll
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <QImage>
#include <QPainter>

#include <memory>
#include <string>

#include "app/core/AppServices.h"
#include "app/core/Data.h"
#include "app/mvc/BaseMediator.h"
#include "app/module/interactive/TextAndImageSprite.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyAssetManager.h"
#include "app/themes/ResoucesManager.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/ValidationQueue.h"
#include "platform/display/Display.h"
#include "platform/display/Sprite.h"
#include "platform/qt/QtPainter.h"
#include "platform/testing/TestRuntime.h"

namespace {
namespace controls = platform::controls;
namespace display = platform::display;

constexpr int kWidth = bench::kScreenWidth, kHeight = bench::kScreenHeight;
constexpr double kViewHeight = 950;
constexpr double kFrameMs = 1000.0 / 60;
constexpr double kStepPx = 7, kSpan = 1400;
constexpr std::size_t kArticleBytes = 100 * 1024;

// About 100 kB of paragraphs as an article body holds them.
std::string longArticle(int& paragraphs) {
  std::string body;
  for (paragraphs = 0; body.size() < kArticleBytes; ++paragraphs)
    body += "<p>第" + std::to_string(paragraphs + 1) +
            "段：本次活动覆盖全国所有授权经销商和服务站，车主可通过车主俱乐部APP或拨打服务热线了解详情。</p>";
  return body;
}

// An article screen's scroll container with the body in an owner block, on a virtual clock.
struct ArticleScreen {
  ArticleScreen() {
    rt.runtime().settings.server = "https://club.test/";
    app::BaseMediator::can_request = true;
    app::AppServices::resetForTests();
    app::Data::getInstance().screenData = app::ScreenData(app::ScreenData::DeviceSize{kWidth, kHeight});
    app::ResoucesManager::getInstance().setAssets(std::make_shared<app::MyAssetManager>());
    scroller = display.stage()->addChild(std::make_shared<controls::ScrollContainer>());
    scroller->setSize(kWidth, kViewHeight);
    auto owner = scroller->addContent(std::make_shared<display::Sprite>());
    body = std::make_shared<app::TextAndImageSprite>(longArticle(paragraphs), std::string(app::FontManager::BLACK_Text_TEXTFORMAT));
    body->setScrollContainer(scroller);
    owner->addChild(body);
    frames(5);
  }
  ~ArticleScreen() {
    display.stage()->removeChildren(0, -1, true);
    app::AppServices::resetForTests();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.advance(kFrameMs);
  }
  // The owner's part on each rest: the body builds ahead, and the container measures it again.
  void readTo(double position) {
    while (at < position) {
      at = std::min(position, at + 300);
      scroller->setVerticalScrollPosition(at);
      body->initContent();
      frames(3);
      scroller->readjustLayout();
      frames(1);
    }
    base = at;
    offset = 0;
  }
  void step() {
    offset = offset + kStepPx >= kSpan ? 0 : offset + kStepPx;
    scroller->setVerticalScrollPosition(base + offset);
    frames(1);
  }
  void paint() { bench::paintDisplay(display); }

  platform::testing::TestRuntime rt;
  display::Display display{rt.scheduler, {0, 0, kWidth, kHeight}, kWidth, kHeight};
  std::shared_ptr<controls::ScrollContainer> scroller;
  std::shared_ptr<app::TextAndImageSprite> body;
  double at = 0, base = 0, offset = 0;
  int paragraphs = 0;
};

void articleScroll(benchmark::State& state) {
  ArticleScreen screen;
  if (state.range(0) == 1) {
    // Each paragraph is two lines of the body (its text and its closing tag):
    // down step by step until a third of them are placed.
    const std::size_t third = std::size_t(2 * screen.paragraphs / 3);
    while (screen.body->spriteArr().size() < third && screen.at < 1e6) screen.readTo(screen.at + 300);
  }
  // Both cases have the span they scroll over laid out, from where they stand.
  const double from = screen.at;
  screen.readTo(from + kSpan);
  screen.scroller->setVerticalScrollPosition(from);
  screen.frames(2);
  screen.base = from;
  // Warm the span once, so that the loop finds its pieces made.
  for (double v = 0; v < kSpan; v += kStepPx) screen.step();
  screen.paint();
  for (auto _ : state) {
    screen.step();
    screen.paint();
    benchmark::ClobberMemory();
  }
  state.counters["pieces_on_body"] = screen.body->numChildren();
  state.counters["pieces_placed"] = double(screen.body->spriteArr().size());
  state.counters["scroll_position"] = screen.base;
}

BENCHMARK(articleScroll)
    ->Name("ArticleScroll")
    ->ArgName("afterThird")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  bench::setUpQt(argc, argv);
  benchmark::ConsoleReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
  return bench::runInterleaved(argc, argv, reporter);
}
