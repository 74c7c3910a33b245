#pragma once

#include <string>

#include "app/expand/PagedPictureBanner.h"

namespace app {

// The application tab's advert banner: one picture per page, paged horizontally
// and snapping to whole pages without elastic edges, with a page indicator near
// its bottom edge. It does not move by itself; a tap on the indicator scrolls it.
class AppHotspotSprite : public PagedPictureBanner {
 public:
  static constexpr double HEIGHT = 270;
  static constexpr double kIndicatorTop = 240;
  static constexpr double kIndicatorGap = 3;
  static constexpr double kIndicatorPadding = 6;

  AppHotspotSprite();

  std::string className() const override { return "AppHotspotSprite"; }
};

}  // namespace app
