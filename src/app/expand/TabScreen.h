#pragma once

#include <string>

#include "app/expand/TabTopScreen.h"

namespace app {

class ScreenData;

// A tab screen that also carries the shared layout and font-size constants and
// the viewport's size as whole numbers; it always shows the bottom bar.
class TabScreen : public TabTopScreen {
 public:
  static constexpr int TOP_HEIGHT = 77;
  static constexpr int GUIDE_HEIGHT = 150;
  static constexpr int BOTTOM_HEIGHT = 100;
  static constexpr int HOTSPOT_HEIGHT = 360;
  static constexpr int LISTGAP_WIDTH = 30;
  static constexpr int LISTIMGGAP_LEFT = 20;
  static constexpr int LISTIMGGAP_RIGHT = 16;
  static constexpr int LISTIMGGAP_TOP = 14;
  static constexpr int LISTGAP_HEIGHT = 10;
  static constexpr int FONT_24SIZE = 24;
  static constexpr int FONT_32SIZE = 32;
  static constexpr int FONT_18SIZE = 18;
  static constexpr int FONT_30SIZE = 30;
  static constexpr int FONT_36SIZE = 36;
  static constexpr int FONT_20SIZE = 20;
  static constexpr int FONT_28SIZE = 28;

  TabScreen();

  std::string className() const override { return "TabScreen"; }

 protected:
  const ScreenData* _screenData = nullptr;
  int _screen_width = 0;
  int _screen_height = 0;
};

}  // namespace app
