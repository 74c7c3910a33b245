#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>

#include "platform/display/Display.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

#include "platform/base/TextFormat.h"
#include "platform/base/Value.h"
#include "platform/qt/GuiApplication.h"
#include "platform/qt/QtFontRegistry.h"
#include "platform/qt/QtPainter.h"
#include "platform/qt/QtTextEngine.h"

namespace bench {

// The phone-sized picture every benchmark paints into.
constexpr int kScreenWidth = 640, kScreenHeight = 1136;
inline QImage& surface() {
  static QImage image(kScreenWidth, kScreenHeight, QImage::Format_ARGB32_Premultiplied);
  return image;
}
// Paints a display into that picture as a frame is painted on screen.
inline void paintDisplay(platform::display::Display& d) {
  QPainter qp(&surface());
  platform::qt::QtPainter painter(qp);
  d.paint(painter);
}

// The offscreen Qt application and the text engine with the app's font, registered
// as the app registers it, so that texts are laid out as they will be on screen.
inline void setUpQt(int& argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::qt::ensureGuiApplication(argc, argv);
  auto& engine = platform::qt::QtTextEngine::install();
  std::ifstream font("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", std::ios::binary);
  const platform::runtime::Bytes data{std::istreambuf_iterator<char>(font), {}};
  if (auto family = platform::qt::QtFontRegistry().registerFont(data)) engine.setDefaultFamily(*family);
}

inline platform::display::TextFormat format(double size, platform::display::Color color, bool bold = false) {
  platform::display::TextFormat f;
  f.size = size;
  f.color = color;
  f.bold = bold;
  return f;
}

// Runs the benchmarks with interleaved repetitions unless the command line asks
// otherwise (a busy moment then hits both sides of a ratio), into `reporter`.
inline int runInterleaved(int argc, char** argv, benchmark::BenchmarkReporter& reporter) {
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave.data());
  int count = int(args.size());
  benchmark::Initialize(&count, args.data());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

// The texts of the benchmarks' feed row: a white card of `width` x `height`
// with a bold title and a grey detail line right of a 100-pixel picture, and
// a separator at the bottom.
struct FeedRowTexts {
  std::shared_ptr<platform::display::TextField> title, detail;

  void build(platform::display::DisplayObjectContainer& row, double width, double height) {
    namespace display = platform::display;
    row.addChildAt(std::make_shared<display::Quad>(width, height, display::rgb(0xFFFFFF)), 0);
    title = row.addChild(std::make_shared<display::TextField>(480, 40, "", format(28, 0x222222, true)));
    title->setPosition(140, 20);
    detail = row.addChild(std::make_shared<display::TextField>(480, 32, "", format(22, 0x888888)));
    detail->setPosition(140, 70);
    auto line = row.addChild(std::make_shared<display::Quad>(width - 20, 1, display::rgb(0xDDDDDD)));
    line->setPosition(20, height - 1);
  }
  void fill(const platform::runtime::Value& data) {
    title->setText(data.get("title").toString());
    detail->setText(data.get("detail").toString());
  }
};

}  // namespace bench
