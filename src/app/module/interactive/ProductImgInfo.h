#pragma once

#include <memory>
#include <string>

#include "app/expand/BaseControl.h"

namespace platform::controls {
class Button;
}  // namespace platform::controls

namespace app {

class BaseList;

// The paged picture viewer of the product screen, also placed by the encyclopedia
// on a screen of its own: a list of pictures one viewport-wide page each, paging
// horizontally and snapping to whole pages, in a band 382 high, with a button at
// either side that turns one page. The owner sets imageList's data provider to
// items with an `imgurl` (products) or an `attachment` (encyclopedia), and may
// listen to imageList's scroll to learn which picture is shown.
class ProductImgInfo : public BaseControl {
 public:
  static constexpr int LISTHEIGHT = 350;
  static constexpr double kBandHeight = 382;
  static constexpr double kButtonInset = 48;
  static constexpr double kTurnSeconds = 0.25;

  ProductImgInfo();
  ~ProductImgInfo() override;

  const std::shared_ptr<BaseList>& imageList() const { return imageList_; }
  const std::shared_ptr<platform::controls::Button>& leftBtn() const { return leftBtn_; }
  const std::shared_ptr<platform::controls::Button>& rightBtn() const { return rightBtn_; }

  // The page the list showed at its last scroll.
  int currentPage() const { return current_; }
  // How many pictures the pager holds: one page each.
  int pageCount() const;

  std::string className() const override { return "ProductImgInfo"; }

 protected:
  void draw() override;

 private:
  void onListScroll(platform::display::Event& e);
  void onLeft(platform::display::Event& e);
  void onRight(platform::display::Event& e);
  void turnTo(int page);

  double width_;
  int current_ = 0;
  std::shared_ptr<BaseList> imageList_;
  std::shared_ptr<platform::controls::Button> leftBtn_;
  std::shared_ptr<platform::controls::Button> rightBtn_;
};

}  // namespace app
