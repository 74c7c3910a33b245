#pragma once

#include <memory>
#include <string>

#include "app/expand/BaseControl.h"

namespace platform::controls {
class PageIndicator;
}  // namespace platform::controls

namespace app {

class BaseList;

// The picture carousel over the official news: one page per picture, paged
// horizontally and snapping to whole pages, with a page indicator over the
// pictures' caption band. It does not move by itself.
class NewsTitleHotspotSprite : public BaseControl {
 public:
  static constexpr double HEIGHT = 360;
  static constexpr double kIndicatorTop = 330;
  static constexpr double kIndicatorScrollSeconds = 0.25;

  NewsTitleHotspotSprite();
  ~NewsTitleHotspotSprite() override;

  // The viewport's width.
  double WIDTH() const { return width_; }

  const std::shared_ptr<BaseList>& homeImageList() const { return homeImageList_; }
  const std::shared_ptr<platform::controls::PageIndicator>& pageIndicator() const { return pageIndicator_; }

  std::string className() const override { return "NewsTitleHotspotSprite"; }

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
