/*
 * Lays out a fixed set of pictures and a version text below a header. initialize makes the
 * children once, in drawing order, and draw places them from the current viewport, working
 * outwards from the centred code picture. Both header buttons and dispatchBackHandler end in the
 * same change of screen.
 */
#include "app/module/my/AboutAppScreen.h"

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"

namespace app {

namespace display = platform::display;

namespace {

constexpr double kVersionWidth = 150;
constexpr double kVersionHeight = 40;
constexpr double kVersionSize = 24;

std::shared_ptr<display::Image> picture(std::string_view atlas, std::string_view name) {
  return std::make_shared<display::Image>(AssetsManager::getInstance().getTexture(atlas, name));
}

}  // namespace

AboutAppScreen::AboutAppScreen() : TabTopScreen(false) {}

AboutAppScreen::~AboutAppScreen() = default;

void AboutAppScreen::initialize() {
  backBtn_ = iconButton("mainIcon", TopHeader::BACK_BTN);
  backBtn_->addEventListener(display::Event::TRIGGERED, this, &AboutAppScreen::onBackTriggered);
  homeBtn_ = iconButton("mainIcon", "head3Icon");
  homeBtn_->addEventListener(display::Event::TRIGGERED, this, &AboutAppScreen::onBackTriggered);
  addTopHeader(std::string(kTitle), std::vector<DisplayObjectPtr>{backBtn_}, std::vector<DisplayObjectPtr>{homeBtn_});

  backdrop_ = picture("uiImg", "mytopimg");
  // Under the header, whose lower edge overlaps the backdrop's top.
  addChildAt(backdrop_, 0);
  code_ = picture("uiImg", "erweima2img");
  addChild(code_);
  logo_ = picture("mainIcon", "logoIcon");
  addChild(logo_);
  version_ = std::make_shared<display::TextField>(
      kVersionWidth, kVersionHeight, kVersion,
      FontManager::appFormat(kVersionSize, display::rgb(0xFFFFFF), true, display::TextAlign::Center));
  addChild(version_);
  caption_ = picture("uiImg", "erweimaimg1");
  addChild(caption_);
  copyright_ = picture("uiImg", "copyRightImg");
  addChild(copyright_);
  TabTopScreen::initialize();
}

void AboutAppScreen::draw() {
  TabTopScreen::draw();
  // initialize makes the backdrop before the other pictures, so without it there is nothing to
  // place.
  if (!backdrop_) return;
  const double width = viewportWidth();
  const double height = viewportHeight();
  backdrop_->setY(kBackdropTop);
  backdrop_->setWidth(width);
  // The backdrop fills what is left below its top: with a viewport 960 high it runs from 70 for
  // 890.
  backdrop_->setHeight(height - kBackdropTop);
  // Uses the object's width at the time of the call, so any resizing has to come first.
  auto centreX = [width](display::DisplayObject& object) { object.setX((width - object.width()) / 2); };
  centreX(*code_);
  // Placed before the logo and the caption, since both take their height on the screen from this
  // one.
  code_->setY((height - code_->height()) / 2);
  centreX(*logo_);
  // Centres the logo between the top of the screen and the code: with the code at 400 and a logo
  // 100 high, y is 150, and the version then stands at 250.
  logo_->setY((code_->y() - logo_->height()) / 2);
  centreX(*version_);
  version_->setY(logo_->y() + kVersionBelowLogoTop);
  centreX(*caption_);
  caption_->setY(code_->y() + code_->height() + kCaptionBelowCode);
  centreX(*copyright_);
  // Measured from the viewport's bottom, so the line does not move with the code above it.
  copyright_->setY(height - kCopyrightAboveBottom - copyright_->height());
}

void AboutAppScreen::dispatchBackHandler() { UIManager::getInstance().showScreen(ScreenName::MY_SCREEN); }

void AboutAppScreen::onBackTriggered(display::Event&) { dispatchBackHandler(); }

}  // namespace app
