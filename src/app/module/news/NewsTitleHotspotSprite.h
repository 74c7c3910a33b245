#pragma once

#include <string>

#include "app/expand/PagedPictureBanner.h"

namespace app {

// The picture carousel over the official news: one page per picture, paged
// horizontally and snapping to whole pages, with a page indicator over the
// pictures' caption band. It does not move by itself.
class NewsTitleHotspotSprite : public PagedPictureBanner {
 public:
  static constexpr double HEIGHT = 360;
  static constexpr double kIndicatorTop = 330;

  NewsTitleHotspotSprite();

  std::string className() const override { return "NewsTitleHotspotSprite"; }
};

}  // namespace app
