#pragma once

#include <string>

#include "app/module/app/screen/kwiki/WikiTabPage.h"

namespace app {

// The encyclopedia's third tab ("IMAGEWIKI_SCREEN", "图片百科"): paged tiles of the
// picture entries; a chosen one opens in the picture viewer.
class ImageWikiScreen : public WikiTabPage {
 public:
  static constexpr double kRoomBelow = 77;
  static constexpr double kTileGap = 20;

  std::string className() const override { return "ImageWikiScreen"; }

 protected:
  void initSprite() override;
  void initialize() override;
  void draw() override;
};

}  // namespace app
