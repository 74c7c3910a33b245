/*
 * Stacks an article's picture, play button and body renderer, and keeps their positions in step.
 * The constructor creates picture and button, so setters can work on them before initialize() adds
 * them as children. Whatever changes the picture's size or visibility is followed by
 * initPlayBtnPosition(), and showContent() places the body from the result. The body renderer is
 * replaced for each content and cleared before it is released.
 */
#include "app/module/news/NewsDetailsMiddleSprite.h"

#include <utility>

#include "app/core/Data.h"
#include "app/module/interactive/TextAndImageSprite.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {

constexpr double kSideInset = 40;  // the area and the widest picture are the viewport less this
constexpr int kBlankSize = 4;      // a placeholder of this size stands in when the atlas lacks one

double viewportWidth() { return Data::getInstance().screenData.viewPort().width; }

// Gives a 4 by 4 plain texture when the atlas has no such name, so the images built from it have a
// texture.
std::shared_ptr<display::Texture> packaged(std::string_view atlas, std::string_view name) {
  if (auto texture = AssetsManager::getInstance().getTexture(atlas, name)) return texture;
  return display::Texture::solid(kBlankSize, kBlankSize, display::rgb(0xEEEEEE));
}

}  // namespace

NewsDetailsMiddleSprite::NewsDetailsMiddleSprite() {
  placeholder_ = packaged("uiImg", "grussbg");
  newsImage_ = std::make_shared<display::Image>(placeholder_);
  newsImage_->setName("newsImage");
  newsImage_->setY(kPictureTop);
  newsImage_->setX((viewportWidth() - newsImage_->width()) / 2);

  playBtn_ = std::make_shared<controls::Button>();
  playBtn_->setStyleName(MyTheme::ALPHA_BUTTON);
  playBtn_->setDefaultIcon(std::make_shared<display::Image>(packaged("mainIcon", "video")));
  playBtn_->setName("playBtn");
  playBtn_->setVisible(false);
  playBtn_->addEventListener(display::Event::TRIGGERED, this, &NewsDetailsMiddleSprite::onPlayTriggered);
  setWidth(viewportWidth() - kSideInset);
}

NewsDetailsMiddleSprite::~NewsDetailsMiddleSprite() { clearContent(); }

void NewsDetailsMiddleSprite::initialize() {
  addChild(newsImage_);
  addChild(playBtn_);
}

void NewsDetailsMiddleSprite::draw() {
  BaseControl::draw();
  initPlayBtnPosition();
}

void NewsDetailsMiddleSprite::setPlayBtnVisible(bool flag, std::function<void()> func) {
  playBtn_->setVisible(flag);
  newsImage_->setVisible(flag);
  // An omitted func keeps the earlier handler, so the button can be hidden and shown without
  // passing it again.
  if (func) playFunc_ = std::move(func);
}

void NewsDetailsMiddleSprite::initPlayBtnPosition() {
  // Brings the button's size up to date before it is used for centring.
  playBtn_->validate();
  if (!newsImage_->visible()) {
    // Without its picture the button takes the picture's place at the top.
    playBtn_->setX((viewportWidth() - playBtn_->width()) / 2);
    playBtn_->setY(kPictureTop);
    return;
  }
  // A picture at x 20 and 600 wide with a button 100 wide gives 20 + (600 - 100) / 2 = 270.
  playBtn_->setX(newsImage_->x() + (newsImage_->width() - playBtn_->width()) / 2);
  playBtn_->setY(newsImage_->y() + (newsImage_->height() - playBtn_->height()) / 2);
}

void NewsDetailsMiddleSprite::pictureFailed() {
  newsImage_->setVisible(false);
  initPlayBtnPosition();
}

void NewsDetailsMiddleSprite::onPlayTriggered(display::Event&) {
  if (playFunc_) playFunc_();
}

void NewsDetailsMiddleSprite::setImage(const std::shared_ptr<display::Texture>& texture) {
  // A null texture leaves the current picture as it is; pictureFailed() is the separate path for a
  // failed load.
  if (!texture) return;
  newsImage_->setTexture(texture);
  // An earlier article's picture may have left the image scaled down.
  newsImage_->setScale(1);
  newsImage_->readjustSize();
  const double widest = viewportWidth() - kSideInset;
  if (newsImage_->width() > widest) {
    // Taken before setWidth(), which changes the width it divides by. In a viewport 640 wide, a
    // 1200 by 800 picture gets 600 / 1200 = 0.5 and ends up 600 by 400.
    const double ratio = widest / newsImage_->width();
    newsImage_->setWidth(widest);
    newsImage_->setHeight(newsImage_->height() * ratio);
  }
  newsImage_->setX((viewportWidth() - newsImage_->width()) / 2);
  initPlayBtnPosition();
}

void NewsDetailsMiddleSprite::resetImage() {
  // Undoes the hiding done by pictureFailed() or by a body shown with noImg.
  newsImage_->setVisible(true);
  newsImage_->setTexture(placeholder_);
  newsImage_->setScale(1);
  newsImage_->readjustSize();
  newsImage_->setX((viewportWidth() - newsImage_->width()) / 2);
  initPlayBtnPosition();
}

void NewsDetailsMiddleSprite::showContent(const std::string& content, bool noImg,
                                          std::function<void()> refreshHandler) {
  clearContent();
  if (noImg) newsImage_->setVisible(false);
  // Comes after the picture may have been hidden and before top is computed, since the button's
  // position depends on the first and decides the second.
  initPlayBtnPosition();
  double top = kBodyGap;
  if (!noImg)
    top = newsImage_->y() + newsImage_->height() + kBodyGap;
  else if (playBtn_->visible())
    top = playBtn_->y() + playBtn_->height() + kBodyGap;
  // For a picture 300 high the body starts at 20 + 300 + 20 = 340; with neither picture nor button
  // it starts at 20.
  contentTop_ = top;
  hasContent_ = true;
  textAndImg_ = std::make_shared<TextAndImageSprite>(content, BODY_TEXT_FORMAT);
  textAndImg_->refreshHandler = std::move(refreshHandler);
  // The scroller is held weakly and may be gone; the body is then built without one.
  if (auto scroller = scroller_.lock()) textAndImg_->setScrollContainer(scroller);
  textAndImg_->setY(top);
  addChild(textAndImg_);
}

void NewsDetailsMiddleSprite::initContent() {
  if (textAndImg_) textAndImg_->initContent();
}

void NewsDetailsMiddleSprite::clearContent() {
  hasContent_ = false;
  if (!textAndImg_) return;
  // The renderer is cleared while still held here, then detached, and only then is this reference
  // dropped.
  textAndImg_->clear();
  textAndImg_->removeFromParent();
  textAndImg_.reset();
}

double NewsDetailsMiddleSprite::contentHeight() const { return textAndImg_ ? textAndImg_->getHeight() : 0; }

double NewsDetailsMiddleSprite::contentTop() const { return contentTop_; }

}  // namespace app
