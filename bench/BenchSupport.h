#pragma once

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/display/TextFormat.h"
#include "platform/qt/GuiApplication.h"
#include "platform/qt/QtFontRegistry.h"
#include "platform/qt/QtTextEngine.h"
#include "platform/runtime/Value.h"

namespace bench {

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

}  // namespace bench
