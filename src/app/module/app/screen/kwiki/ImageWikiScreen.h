#pragma once

#include <string>

#include "app/module/app/screen/kwiki/WikiTabPage.h"

namespace app {

// The encyclopedia's third tab ("IMAGEWIKI_SCREEN", "图片百科"): paged tiles of the
// picture entries; a chosen one opens in the picture viewer.
class ImageWikiScreen : public WikiListTabPage {
 public:
  static constexpr double kRoomBelow = 77;
  static constexpr double kTileGap = 20;

  ImageWikiScreen();

  std::string className() const override { return "ImageWikiScreen"; }
};

}  // namespace app
