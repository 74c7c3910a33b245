/*
 * Builds a fixed bar from a stretched background, a bold title and a button at the right edge. The
 * constructor makes the parts with an empty title; setdata() then supplies the text and the
 * function that a tap on the button runs through onMore().
 */
#include "app/module/news/TitleBarSprite.h"

#include "app/core/Data.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace app {

namespace display = platform::display;

TitleBarSprite::TitleBarSprite() {
  // Read once, so the bar keeps the width the viewport had when it was built.
  const double width = Data::getInstance().screenData.viewPort().width;

  background_ = std::make_shared<display::Image>(AssetsManager::getInstance().getTexture("uiImg", "morebgimg"));
  background_->setWidth(width);
  background_->setHeight(kHeight);
  addChild(background_);

  const auto format = FontManager::appFormat(kTitleSize, display::rgb(0x000000), true);
  titleText_ = std::make_shared<display::TextField>(kTitleWidth, kHeight, std::string(), format);
  titleText_->setVAlign(display::TextField::VerticalAlign::Center);
  titleText_->setX(kTitleLeft);
  addChild(titleText_);

  moreButton_ = std::make_shared<platform::controls::Button>();
  moreButton_->setStyleName(MyTheme::ALPHA_BUTTON);
  moreButton_->setLabel(kMoreLabel);
  moreButton_->setSize(kButtonWidth, kHeight);
  // Placed from the right edge: on a width of 640 the button starts at 640 - 20 - 100 = 520 and
  // ends at 620.
  moreButton_->setX(width - kButtonRight - kButtonWidth);
  moreButton_->addEventListener(display::Event::TRIGGERED, this, &TitleBarSprite::onMore);
  addChild(moreButton_);
}

TitleBarSprite::~TitleBarSprite() = default;

// Replaces text and function together; an empty function leaves the button without effect.
void TitleBarSprite::setdata(const std::string& title, std::function<void()> moreFun) {
  titleText_->setText(title);
  moreFun_ = std::move(moreFun);
}

void TitleBarSprite::onMore(display::Event&) {
  // A copy: the function may show another screen, which may replace this bar's data.
  if (auto fun = moreFun_) fun();
}

}  // namespace app
