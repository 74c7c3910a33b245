#include "app/expand/BannerTabScreen.h"

#include <algorithm>
#include <cmath>

#include "app/expand/BaseScreenNavigator.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/ResoucesManager.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Image.h"

namespace app {

namespace display = platform::display;

BannerTabScreen::BannerTabScreen(std::string bannerPath, bool bottomBarVisible)
    : TabTopScreen(bottomBarVisible), bannerPath_(std::move(bannerPath)) {}

BannerTabScreen::~BannerTabScreen() = default;

void BannerTabScreen::initialize() {
  banner_ = std::make_shared<display::Image>(AssetsManager::getInstance().getTexture("uiImg", "grussbg"));
  banner_->setTouchable(false);
  banner_->setHeight(kBannerHeight);
  std::vector<DisplayObjectPtr> page{banner_};
  page.insert(page.end(), overBanner.begin(), overBanner.end());
  addScrollContainer(page);
  TabTopScreen::initialize();
  // The strip and the tabs scroll with the banner, as one page.
  if (_btnLayer) _scroll->addContent(_btnLayer);
  if (_navigator) _scroll->addContent(_navigator);
  if (bannerPath_.empty()) return;
  // The club's own banner takes the placeholder's box when it arrives.
  std::weak_ptr<display::Image> banner = banner_;
  ResoucesManager::getInstance().setData(
      [banner](const std::shared_ptr<display::Texture>& texture) {
        auto image = banner.lock();
        if (!image || !texture) return;
        const double w = image->width(), h = image->height();
        image->setTexture(texture);
        image->setWidth(w);
        image->setHeight(h);
      },
      bannerPath_);
}

double BannerTabScreen::tabAreaTop() const { return _navigator ? _navigator->y() : 0; }

void BannerTabScreen::setTabAreaHeight(double height) {
  tabAreaHeight_ = std::max(0.0, height);
  if (_navigator) _navigator->setHeight(tabAreaHeight_);
  if (_scroll) _scroll->readjustLayout();
}

void BannerTabScreen::initScreenButtonDraw() {
  const double width = viewportWidth();
  // The banner spans the viewport, its height scaled with its width.
  if (banner_ && banner_->width() > 0 && banner_->width() != width) {
    const double scale = width / banner_->width();
    banner_->setWidth(width);
    banner_->setHeight(banner_->height() * scale);
  }
  const auto& tabs = buttons();
  const double tabWidth = tabs.empty() ? width : width / double(tabs.size());
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    tabs[i]->validate();
    tabs[i]->setWidth(tabWidth);
    tabs[i]->setX(std::trunc(tabWidth) * double(i));
  }
  const double bannerBottom = banner_ ? banner_->y() + banner_->height() : 0;
  _btnLayer->setX(0);
  _btnLayer->setY(bannerBottom);
  _navigator->setX(0);
  _navigator->setY(bannerBottom + _btnLayer->height());
  _navigator->setWidth(width);
  // Until a tab says how high it is, the area reaches the viewport's foot.
  _navigator->setHeight(tabAreaHeight_ >= 0 ? tabAreaHeight_
                                            : std::max(0.0, viewportHeight() - _navigator->y() - kHeaderHeight));
  initSelect();
}

}  // namespace app
