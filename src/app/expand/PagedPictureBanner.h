#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/expand/BaseControl.h"
#include "platform/controls/List.h"

namespace platform::controls {
class PageIndicator;
}  // namespace platform::controls

namespace app {

class BaseList;

// A banner of pictures as wide as the viewport: one picture a page, paged
// horizontally and snapping to whole pages without elastic edges, with a page
// indicator near its bottom edge. It does not move by itself; a tap on the
// indicator scrolls it, and its own scroll moves the indicator. Its children
// exist from construction, so that a page can give it data before it is drawn.
class PagedPictureBanner : public BaseControl {
 public:
  static constexpr double kIndicatorScrollSeconds = 0.25;

  // The indicator's gap between marks and padding, when the banner sets its own.
  struct IndicatorSpacing {
    double gap;
    double padding;
  };

  ~PagedPictureBanner() override;

  // The viewport's width.
  double WIDTH() const { return width_; }

  const std::shared_ptr<BaseList>& homeImageList() const { return homeImageList_; }
  const std::shared_ptr<platform::controls::PageIndicator>& pageIndicator() const { return pageIndicator_; }

 protected:
  // `emptyPages`: what the indicator counts before any picture arrives.
  PagedPictureBanner(double height, double indicatorTop, platform::controls::List::ItemRendererFactory rows,
                     int emptyPages, std::optional<IndicatorSpacing> spacing = std::nullopt);

  void draw() override;

 private:
  void onListScroll(platform::display::Event& e);
  void onIndicatorChange(platform::display::Event& e);

  double width_;
  double height_;
  double indicatorTop_;
  std::optional<IndicatorSpacing> spacing_;
  std::shared_ptr<BaseList> homeImageList_;
  std::shared_ptr<platform::controls::PageIndicator> pageIndicator_;
};

}  // namespace app
