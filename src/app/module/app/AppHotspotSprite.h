#pragma once

#include <memory>
#include <string>

#include "app/expand/BaseControl.h"

namespace platform::controls {
class PageIndicator;
}  // namespace platform::controls

namespace app {

class BaseList;

// The application tab's advert banner: one picture per page, paged horizontally
// and snapping to whole pages without elastic edges, with a page indicator near
// its bottom edge. It does not move by itself; a tap on the indicator scrolls it.
class AppHotspotSprite : public BaseControl {
 public:
  static constexpr double HEIGHT = 270;
  static constexpr double kIndicatorTop = 240;
  static constexpr double kIndicatorGap = 3;
  static constexpr double kIndicatorPadding = 6;
  static constexpr double kIndicatorScrollSeconds = 0.25;

  AppHotspotSprite();
  ~AppHotspotSprite() override;

  // The viewport's width.
  double WIDTH() const { return width_; }

  const std::shared_ptr<BaseList>& homeImageList() const { return homeImageList_; }
  const std::shared_ptr<platform::controls::PageIndicator>& pageIndicator() const { return pageIndicator_; }

  std::string className() const override { return "AppHotspotSprite"; }

 protected:
  void draw() override;

 private:
  void onListScroll(platform::display::Event& e);
  void onIndicatorChange(platform::display::Event& e);

  double width_;
  std::shared_ptr<BaseList> homeImageList_;
  std::shared_ptr<platform::controls::PageIndicator> pageIndicator_;
};

}  // namespace app
