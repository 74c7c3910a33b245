/*
 * Builds a box background from three stacked pictures and resizes them together. A width or height
 * set on the box is passed on to each layer instead of scaling the sprite, so the insets stay the
 * same at any size.
 */
#include "app/expand/BoxSprit.h"

#include <algorithm>

#include "app/themes/AssetsManager.h"

namespace app {

namespace display = platform::display;

namespace {
// The stretchable centre starts 25 in from the left and top, so the corners keep their shape when
// the box grows.
constexpr display::Rect kGrid{25, 25, 50, 50};
constexpr double kMiddleInset = 3;  // the weave stands 3 in and is 6 smaller
constexpr double kTopInset = 4;     // the rim stands 4 in and is 8 smaller

std::shared_ptr<display::Texture> uiTexture(const char* name) {
  return AssetsManager::getInstance().getTexture("uiImg", name);
}
}  // namespace

BoxSprit::BoxSprit(double w, double h) {
  bottom_ = std::make_shared<display::Scale9Image>(uiTexture("box-bg-img"), kGrid);
  middle_ = std::make_shared<display::TiledImage>(uiTexture("box-mid-img"));
  top_ = std::make_shared<display::Scale9Image>(uiTexture("box-up-img"), kGrid);
  middle_->setPosition(kMiddleInset, kMiddleInset);
  top_->setPosition(kTopInset, kTopInset);
  addChild(bottom_);
  addChild(middle_);
  addChild(top_);
  setSize(w, h);
}

void BoxSprit::setSize(double w, double h) {
  setWidth(w);
  setHeight(h);
}

void BoxSprit::setWidth(double w) {
  bottom_->setWidth(w);
  // The inset counts on both sides: a width of 450 gives 444 here and 442 for the rim. Below 6 or
  // 8 the layer stops at zero instead of going negative.
  middle_->setWidth(std::max(0.0, w - 2 * kMiddleInset));
  top_->setWidth(std::max(0.0, w - 2 * kTopInset));
}

void BoxSprit::setHeight(double h) {
  bottom_->setHeight(h);
  middle_->setHeight(std::max(0.0, h - 2 * kMiddleInset));
  top_->setHeight(std::max(0.0, h - 2 * kTopInset));
}

}  // namespace app
