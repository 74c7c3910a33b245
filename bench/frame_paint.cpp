// Frame paint of a phone screen through the display list and QtPainter,
// against the same primitives painted straight with QPainter in the same run:
//   DisplayList/8      a header, 8 rows (a picture and two text lines each), a tab bar
//   Direct/8           the same pixels by hand-written QPainter calls
//   DisplayList/1000   the same screen with 1000 rows in the list, of which 8 show
//   IdleSecond         one second of the run clock with nothing changing: paints counted
// The ratios are printed after the table. Run by hand: ./build/bench/frame_paint
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/qt/GuiApplication.h"
#include "platform/qt/QtFontRegistry.h"
#include "platform/qt/QtPainter.h"
#include "platform/qt/QtTextEngine.h"
#include "platform/runtime/Scheduler.h"

namespace {
namespace display = platform::display;
using display::rgb;

constexpr int kWidth = bench::kScreenWidth, kHeight = bench::kScreenHeight;
constexpr double kHeaderHeight = 88, kTabBarHeight = 98, kRowHeight = 120, kPictureSize = 100;
constexpr int kTabs = 4;
const display::Rect kListArea{0, kHeaderHeight, kWidth, kHeight - kHeaderHeight - kTabBarHeight};

QImage qimageOf(const display::Texture& t) {
  const display::Bitmap& b = t.bitmap();
  return QImage(reinterpret_cast<const uchar*>(b.pixels.data()), b.width, b.height, b.width * 4,
                QImage::Format_ARGB32_Premultiplied);
}

// A picture as the list shows one: a 200x200 photo, drawn at half size.
std::shared_ptr<display::Texture> photo(int seed) {
  display::Bitmap b(200, 200);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x)
      b.setPixel(x, y, 0xFF000000u | std::uint32_t((x + seed * 40) & 0xFF) << 16 | std::uint32_t(y & 0xFF) << 8 |
                           std::uint32_t((x ^ y) & 0xFF));
  return display::Texture::fromBitmap(std::move(b));
}

struct RowText {
  std::string title, detail;
};

RowText rowText(int i) {
  return {"车主俱乐部 · 周末自驾路线 第 " + std::to_string(i + 1) + " 帖",
          "2014-05-" + std::to_string(10 + i % 20) + "  ·  " + std::to_string(12 + i * 7 % 90) + " 回复"};
}

const display::TextFormat kTitle = bench::format(28, 0x222222, true), kDetail = bench::format(22, 0x888888, false),
                          kHeaderTitle = bench::format(34, 0xFFFFFF, true), kTabLabel = bench::format(20, 0x666666, false);

std::shared_ptr<display::TextField> text(double x, double y, double w, double h, std::string s,
                                         const display::TextFormat& f) {
  auto t = std::make_shared<display::TextField>(w, h, std::move(s), f);
  t->setPosition(x, y);
  return t;
}

// The screen on the display list, with `rows` rows in a clipped list.
struct DisplayScreen {
  platform::runtime::Scheduler scheduler;
  display::Display display{scheduler, {0, 0, kWidth, kHeight}, kWidth, kHeight};
  std::vector<std::shared_ptr<display::Texture>> photos;
  std::shared_ptr<display::Texture> icon = display::Texture::solid(48, 48, rgb(0x3399FF));

  explicit DisplayScreen(int rows) {
    for (int i = 0; i < 8; ++i) photos.push_back(photo(i));
    auto stage = display.stage();
    stage->setColor(rgb(0xF2F2F2));
    auto list = std::make_shared<display::Sprite>();
    list->setY(kHeaderHeight);
    list->setClipRect(display::Rect{0, 0, kListArea.width, kListArea.height});
    stage->addChild(list);
    for (int i = 0; i < rows; ++i) {
      auto row = std::make_shared<display::Sprite>();
      row->setY(i * kRowHeight);
      auto picture = std::make_shared<display::Image>(photos[i % 8]);
      picture->setPosition(20, 10);
      picture->setWidth(kPictureSize);
      picture->setHeight(kPictureSize);
      row->addChild(picture);
      const RowText t = rowText(i);
      row->addChild(text(140, 20, 480, 40, t.title, kTitle));
      row->addChild(text(140, 70, 480, 32, t.detail, kDetail));
      auto line = std::make_shared<display::Quad>(kWidth - 20, 1, rgb(0xDDDDDD));
      line->setPosition(20, kRowHeight - 1);
      row->addChild(line);
      list->addChild(row);
    }
    stage->addChild(std::make_shared<display::Quad>(kWidth, kHeaderHeight, rgb(0x1F5FAF)));
    stage->addChild(text(0, 20, kWidth, 48, "车友社区", kHeaderTitle));
    auto bar = std::make_shared<display::Sprite>();
    bar->setY(kHeight - kTabBarHeight);
    bar->addChild(std::make_shared<display::Quad>(kWidth, kTabBarHeight, rgb(0xFFFFFF)));
    const char* labels[kTabs] = {"首页", "资讯", "互动", "我的"};
    for (int i = 0; i < kTabs; ++i) {
      auto image = std::make_shared<display::Image>(icon);
      image->setPosition(i * 160 + 56, 10);
      bar->addChild(image);
      bar->addChild(text(i * 160 + 50, 62, 60, 30, labels[i], kTabLabel));
    }
    stage->addChild(bar);
  }
};

// The same screen as a hand-written paint function over pictures made once:
// the photos, the icon, and each text drawn by the same text engine.
struct DirectScreen {
  std::vector<std::shared_ptr<display::Texture>> photos, titles, details, labels;
  std::shared_ptr<display::Texture> icon = display::Texture::solid(48, 48, rgb(0x3399FF)), header;
  std::vector<QImage> photoImages, titleImages, detailImages, labelImages;
  QImage iconImage, headerImage;

  static std::shared_ptr<display::Texture> textPicture(double w, double h, const std::string& s,
                                                       const display::TextFormat& f) {
    display::LayoutOptions o;
    o.width = w;
    auto layout = display::TextEngine::instance()->layoutPlain(s, f, o);
    return layout->toTexture({0, 0, w, h}, 1.0);
  }

  DirectScreen() {
    for (int i = 0; i < 8; ++i) {
      photos.push_back(photo(i));
      const RowText t = rowText(i);
      titles.push_back(textPicture(480, 40, t.title, kTitle));
      details.push_back(textPicture(480, 32, t.detail, kDetail));
    }
    const char* names[kTabs] = {"首页", "资讯", "互动", "我的"};
    for (const char* n : names) labels.push_back(textPicture(60, 30, n, kTabLabel));
    header = textPicture(kWidth, 48, "车友社区", kHeaderTitle);
    for (auto& t : photos) photoImages.push_back(qimageOf(*t));
    for (auto& t : titles) titleImages.push_back(qimageOf(*t));
    for (auto& t : details) detailImages.push_back(qimageOf(*t));
    for (auto& t : labels) labelImages.push_back(qimageOf(*t));
    iconImage = qimageOf(*icon);
    headerImage = qimageOf(*header);
  }

  void paint(QPainter& p) const {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(0xF2, 0xF2, 0xF2));
    p.setClipRect(QRectF(kListArea.x, kListArea.y, kListArea.width, kListArea.height));
    for (int i = 0; i < 8; ++i) {
      const double y = kHeaderHeight + i * kRowHeight;
      p.setRenderHint(QPainter::SmoothPixmapTransform, true);
      p.drawImage(QRectF(20, y + 10, kPictureSize, kPictureSize), photoImages[i], photoImages[i].rect());
      p.drawImage(QPointF(140, y + 20), titleImages[i]);
      p.drawImage(QPointF(140, y + 70), detailImages[i]);
      p.fillRect(QRectF(20, y + kRowHeight - 1, kWidth - 20, 1), QColor(0xDD, 0xDD, 0xDD));
    }
    p.setClipping(false);
    p.fillRect(QRectF(0, 0, kWidth, kHeaderHeight), QColor(0x1F, 0x5F, 0xAF));
    p.drawImage(QPointF(0, 20), headerImage);
    const double barY = kHeight - kTabBarHeight;
    p.fillRect(QRectF(0, barY, kWidth, kTabBarHeight), Qt::white);
    for (int i = 0; i < kTabs; ++i) {
      p.drawImage(QPointF(i * 160 + 56, barY + 10), iconImage);
      p.drawImage(QPointF(i * 160 + 50, barY + 62), labelImages[i]);
    }
  }
};

void displayList(benchmark::State& state) {
  DisplayScreen screen(int(state.range(0)));
  bench::paintDisplay(screen.display);  // lays out and caches the texts
  for (auto _ : state) {
    bench::paintDisplay(screen.display);
    benchmark::ClobberMemory();
  }
  state.counters["draws"] = screen.display.stats().drawCalls;
}
// Medians of interleaved repetitions, in real time and in the CPU time of all
// threads (Qt fills large areas on worker threads), so that a busy machine
// moves both sides alike.
void configure(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true)->MeasureProcessCPUTime()->UseRealTime();
}
BENCHMARK(displayList)->Name("DisplayList")->Arg(8)->Arg(1000)->Apply(configure);

void direct(benchmark::State& state) {
  DirectScreen screen;
  for (auto _ : state) {
    QPainter qp(&bench::surface());
    screen.paint(qp);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(direct)->Name("Direct")->Arg(8)->Apply(configure);

// The window's loop for one second of run time: frames tick, nothing changes,
// and a paint happens only if the display asks for one.
void idleSecond(benchmark::State& state) {
  DisplayScreen screen(8);
  int paints = 0;
  screen.display.setPaintRequester([&] {
    ++paints;
    bench::paintDisplay(screen.display);
  });
  screen.display.start();
  screen.scheduler.advanceTo(100);  // the first frame paints
  const int firstPaints = paints;
  double t = 100;
  for (auto _ : state) {
    paints = 0;
    for (int ms = 0; ms < 1000; ms += 16) screen.scheduler.advanceTo(t += 16);
  }
  state.counters["first_paints"] = firstPaints;
  state.counters["idle_paints"] = paints;
}
BENCHMARK(idleSecond)->Name("IdleSecond")->Unit(benchmark::kMicrosecond)->Iterations(20);

// The table as usual, then the ratios the goals are stated in.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}  // plain text: the figures are pasted into notes
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& r : runs)
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
        medians_[r.run_name.str()] = {r.GetAdjustedRealTime(), r.GetAdjustedCPUTime()};
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    ratio("display list / direct, 8 rows", "DisplayList/8", "Direct/8", "goal <= 1.3x");
    ratio("1000 rows (8 shown) / 8 rows", "DisplayList/1000", "DisplayList/8", "goal <= 1.2x once lists are virtual");
  }

 private:
  struct Times {
    double real, cpu;
  };
  void ratio(const char* what, const std::string& a, const std::string& b, const char* goal) {
    const auto x = findRun(a), y = findRun(b);
    if (!x || !y) return;
    std::printf("%-32s %.2fx real, %.2fx cpu (%s)\n", what, x->real / y->real, x->cpu / y->cpu, goal);
  }
  const Times* findRun(const std::string& prefix) const {
    for (const auto& [name, t] : medians_)
      if (name.rfind(prefix, 0) == 0) return &t;
    return nullptr;
  }
  std::map<std::string, Times> medians_;
};
}  // namespace

int main(int argc, char** argv) {
  bench::setUpQt(argc, argv);
  RatioReporter reporter;
  return bench::runInterleaved(argc, argv, reporter);
}
