/*
 * Gives panels a stretchable box, a title and, on request, a header with a close button. The parts
 * are made in the constructor, sized and attached in initialize(), and fitted to the panel's
 * current size in draw(). A new title only raises a flag that the next draw acts on. The close
 * button and the default button both end in onBackButton(), which announces CLOSE and then clears.
 */
#include "app/expand/BasePanel.h"

#include <cmath>

#include "app/core/Data.h"
#include "app/expand/IconButton.h"
#include "app/expand/TopHeader.h"
#include "app/themes/MyTheme.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "platform/display/Texture.h"

namespace app {

namespace display = platform::display;

namespace {

constexpr double kSideInset = 20;      // the panel is the viewport less this wide
constexpr double kBottomInset = 200;   // and less this high
constexpr double kTitleHeight = 90;
constexpr double kTitleSize = 28;
constexpr double kPanelTextSize = 38;
constexpr display::Color kPanelTextColor = 0x562D03;
// Keeps a 25 wide border unstretched; on the 100 by 100 fallback texture that leaves the middle 50
// by 50 to grow.
const display::Rect kBoxGrid{25, 25, 50, 50};

std::shared_ptr<display::Texture> boxTexture() {
  if (auto texture = AssetsManager::getInstance().getTexture("uiImg", "box2img")) return texture;
  // Without the packaged box the panel still shows as a plain white box.
  return display::Texture::solid(100, 100, display::rgb(0xFFFFFF));
}

display::TextAlign alignFrom(const std::string& align) {
  if (align == "left") return display::TextAlign::Left;
  if (align == "right") return display::TextAlign::Right;
  if (align == "justify") return display::TextAlign::Justify;
  // An empty or unknown word is centred too.
  return display::TextAlign::Center;
}

}  // namespace

BasePanel::BasePanel() {
  const auto& viewPort = Data::getInstance().screenData.viewPort();
  background_ = std::make_shared<display::Scale9Image>(boxTexture(), kBoxGrid);
  background_->setName("background");
  const auto format = FontManager::appFormat(kTitleSize, display::Color(0x000000), true, display::TextAlign::Center);
  titleField_ = std::make_shared<display::TextField>(viewPort.width - kSideInset, kTitleHeight, "", format);
  titleField_->setVAlign(display::TextField::VerticalAlign::Center);
  titleField_->setName("title");
  addEventListener(display::Event::REMOVED_FROM_STAGE, this, &BasePanel::onRemovedFromStage);
}

void BasePanel::onRemovedFromStage(display::Event& event) {
  // Reacts to the panel's own removal only, not to an event aimed at another object.
  if (event.target() == this) clearSecrets();
}

BasePanel::~BasePanel() = default;

void BasePanel::setTitle(const std::string& value) {
  if (value == title_) return;
  title_ = value;
  invalidate(INVALIDATION_FLAG_TITLE);
}

// Takes a size in the panel's own units and passes on the scaled one: 620 at scale 0.5 becomes
// 310. The scale must therefore be set first, as initialize() does; abs() keeps a mirrored panel's
// size positive.
void BasePanel::setOwnSize(double width, double height) {
  setWidth(width * std::abs(scaleX()));
  setHeight(height * std::abs(scaleY()));
}

const std::shared_ptr<TopHeader>& BasePanel::addHeader(const std::string& title) {
  closeButton_ = iconButton("mainIcon", "closeIcon");
  closeButton_->setName("close");
  closeButton_->addEventListener(display::Event::TRIGGERED, this, &BasePanel::closed);
  header_ = std::make_shared<TopHeader>();
  header_->setName("header");
  header_->setStyleName(MyTheme::ROUND_HEADER_BLUE);
  header_->setTitle(title);
  header_->setRightItems({closeButton_});
  header_->setHeight(kHeaderHeight);
  addChild(header_);
  // The caller gets a reference to the member itself, so a second call changes what an earlier
  // result refers to.
  return header_;
}

void BasePanel::initialize() {
  const auto& screen = Data::getInstance().screenData;
  setScale(screen.mScale());
  setOwnSize(screen.viewPort().width - kSideInset, screen.viewPort().height - kBottomInset);
  // Fixed indexes keep box and title beneath children added earlier, such as a header made before
  // initialisation.
  addChildAt(background_, 0);
  addChildAt(titleField_, 1);
}

void BasePanel::draw() {
  BaseControl::draw();
  background_->setWidth(actualWidth());
  background_->setHeight(actualHeight());
  // The header is optional, and its width is set here so that it follows the panel's.
  if (header_) header_->setWidth(actualWidth());
  if (isInvalid(INVALIDATION_FLAG_TITLE)) addTitle();
}

void BasePanel::addTitle() {
  if (title_.empty()) return;
  titleField_->setText(title_);
}

void BasePanel::onBackButton() {
  // Listeners hear CLOSE before clear() runs.
  dispatchEventWith(display::Event::CLOSE);
  clear();
}

void BasePanel::closed(display::Event&) { onBackButton(); }

void BasePanel::defaultBtnFunction() { onBackButton(); }

// The result holds a bare `this`, so it must not be called after the panel is gone. The panel's
// default action runs first, then okFun, which may be empty.
BasePanel::Callback BasePanel::getFunction(Callback okFun) {
  return [this, okFun = std::move(okFun)] {
    defaultBtnFunction();
    if (okFun) okFun();
  };
}

display::TextFormat BasePanel::getTextForamt(const std::string& align) const {
  display::TextFormat format;
  format.size = kPanelTextSize;
  format.color = kPanelTextColor;
  format.align = alignFrom(align);
  return format;
}

}  // namespace app
