/*
 * Lays out a tab screen as one scrolling page: a banner on top, the tab strip under it and the tab
 * area last. initialize() builds the page with a placeholder picture and requests the real banner,
 * whose late arrival triggers another layout. initScreenButtonDraw() then stacks the parts from
 * the top down, each placed from the bottom of the one before.
 */
#include "app/expand/BannerTabScreen.h"

#include <algorithm>
#include <cmath>

#include "app/expand/BaseScreenNavigator.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/ResoucesManager.h"
#include "platform/base/Lifetime.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Image.h"

namespace app {

namespace display = platform::display;

BannerTabScreen::BannerTabScreen(std::string bannerPath, bool bottomBarVisible)
    : TabTopScreen(bottomBarVisible), bannerPath_(std::move(bannerPath)) {}

BannerTabScreen::~BannerTabScreen() = default;

void BannerTabScreen::initialize() {
  banner_ = std::make_shared<display::Image>(AssetsManager::getInstance().getTexture("uiImg", "grussbg"));
  banner_->setName("banner");
  banner_->setTouchable(false);
  // Taken before any layout resizes the image, as bannerHeight() scales from this width.
  placeholderWidth_ = banner_->width();
  std::vector<DisplayObjectPtr> page{banner_};
  page.insert(page.end(), overBanner.begin(), overBanner.end());
  // The scroll container must exist before the strip and navigator are moved into it below.
  addScrollContainer(page);
  _scroll->setName("page");
  TabTopScreen::initialize();
  // The strip and the tabs scroll with the banner, as one page.
  if (_btnLayer) _scroll->addContent(_btnLayer);
  if (_navigator) _scroll->addContent(_navigator);
  if (bannerPath_.empty()) return;
  // The club's own banner takes the placeholder's box when it arrives.
  ResoucesManager::getInstance().setData(
      platform::base::guard(lifetime(),
                            [this](const std::shared_ptr<display::Texture>& texture) {
                              // A failed load leaves the placeholder showing.
                              if (!texture || !banner_) return;
                              const double w = banner_->width(), h = banner_->height();
                              banner_->setTexture(texture);
                              banner_->setWidth(w);
                              banner_->setHeight(h);
                              bannerLoaded_ = true;
                              // The next layout sizes the banner for the picture.
                              invalidate(INVALIDATION_FLAG_LAYOUT);
                            }),
      bannerPath_);
}

// Zero until the navigator exists.
double BannerTabScreen::tabAreaTop() const { return _navigator ? _navigator->y() : 0; }

void BannerTabScreen::setTabAreaHeight(double height) {
  // Negative heights are clamped to zero, and the scroller is then told to measure the page again.
  if (_navigator) _navigator->setHeight(std::max(0.0, height));
  if (_scroll) _scroll->readjustLayout();
}

double BannerTabScreen::bannerHeight(double width) const {
  // Scales in proportion to the width: twice the placeholder's width gives twice kBannerHeight. A
  // zero placeholder width would divide by zero, so the plain constant is used.
  return placeholderWidth_ > 0 ? kBannerHeight * width / placeholderWidth_ : kBannerHeight;
}

void BannerTabScreen::initScreenButtonDraw() {
  const double width = viewportWidth();
  if (banner_) {
    banner_->setPosition(0, 0);
    banner_->setWidth(width);
    banner_->setHeight(bannerHeight(width));
  }
  const auto& tabs = buttons();
  // Without tabs the full width stands in, which avoids a division by zero.
  const double tabWidth = tabs.empty() ? width : width / double(tabs.size());
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    tabs[i]->validate();
    tabs[i]->setWidth(tabWidth);
    // The step is cut to whole units: 500 over three tabs gives starts of 0, 166 and 332, each tab
    // about 166.67 wide.
    tabs[i]->setX(std::trunc(tabWidth) * double(i));
  }
  const double bannerBottom = banner_ ? banner_->y() + banner_->height() : 0;
  _btnLayer->setX(0);
  _btnLayer->setY(bannerBottom);
  _navigator->setX(0);
  // Uses the strip's height, so the tabs are validated and sized first.
  _navigator->setY(bannerBottom + _btnLayer->height());
  _navigator->setWidth(width);
  // Until a tab says how high it is, the area reaches the viewport's foot.
  if (std::isnan(_navigator->explicitHeight()))
    _navigator->setHeight(std::max(0.0, viewportHeight() - _navigator->y() - kHeaderHeight));
  if (_scroll) _scroll->readjustLayout();
  // Runs last, once the strip and tab area have their places.
  initSelect();
}

}  // namespace app
