/*
 * Gives a page its header with back and home buttons and a banner that starts as a placeholder and
 * is replaced when its picture arrives. loadBanner() records the wanted path and asks for the
 * picture; the answer goes through setBannerTexture(), which drops it if the path has changed
 * since. A subclass lays the banner out with bannerHeight(), whose result changes once the picture
 * is in, hence the new layout pass at both moments.
 */
#include "app/module/app/screen/CarServiceScreen.h"

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/ResoucesManager.h"
#include "platform/base/Lifetime.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

namespace app {

namespace display = platform::display;

CarServiceScreen::CarServiceScreen() : TabTopScreen(false) {
  banner_ = std::make_shared<display::Image>(AssetsManager::getInstance().getTexture("uiImg", kBannerPlaceholder));
  banner_->setName("banner");
  banner_->setTouchable(false);
}

CarServiceScreen::~CarServiceScreen() = default;

void CarServiceScreen::addServiceHeader(const std::string& title, std::string_view backId) {
  // Kept as a string of its own, since the view passed in may be gone when the button is pressed.
  backId_ = std::string(backId);
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &CarServiceScreen::onBack);
  homeBtn_ = iconButton("uiImg", "usedcenterIcon");
  homeBtn_->addEventListener(display::Event::TRIGGERED, this, &CarServiceScreen::onHome);
  addTopHeader(title, std::vector<DisplayObjectPtr>{backBtn_}, std::vector<DisplayObjectPtr>{homeBtn_});
}

void CarServiceScreen::setTitle(const std::string& title) {
  if (topHeader()) topHeader()->setTitle(title);
}

void CarServiceScreen::loadBanner(const std::string& path) {
  // Asking again for the current path neither flashes the placeholder nor starts a second load.
  if (path == bannerPath_) return;
  bannerPath_ = path;
  bannerLoaded_ = false;
  banner_->setTexture(AssetsManager::getInstance().getTexture("uiImg", kBannerPlaceholder));
  invalidate(INVALIDATION_FLAG_LAYOUT);
  ResoucesManager::getInstance().setData(
      platform::base::guard(lifetime(), [this, path](const std::shared_ptr<display::Texture>& texture) {
        setBannerTexture(path, texture);
      }),
      path);
}

void CarServiceScreen::setBannerTexture(const std::string& path, const std::shared_ptr<display::Texture>& texture) {
  // With no texture the placeholder stays and bannerArrived() is not called.
  if (!texture || path != bannerPath_) return;
  banner_->setTexture(texture);
  bannerLoaded_ = true;
  bannerArrived();
}

double CarServiceScreen::bannerHeight(double designHeight) const {
  const auto& texture = banner_->texture();
  if (!bannerLoaded_ || !texture || texture->width() <= 0) return designHeight;
  // A 640 by 320 picture in a viewport 960 wide gets 960 * 320 / 640 = 480. The width check above
  // keeps the division from meeting zero.
  return viewportWidth() * texture->height() / texture->width();
}

void CarServiceScreen::dispatchBackHandler() { UIManager::getInstance().showScreen(backId_); }

void CarServiceScreen::onBack(display::Event&) { dispatchBackHandler(); }

void CarServiceScreen::onHome(display::Event&) { UIManager::getInstance().showScreen(ScreenName::APPLICATION_SCREEN); }

}  // namespace app
