/*
 * Builds the article head from three text fields and a one-pixel rule, placed by the fixed
 * measures below and by the viewport's width. The constructor makes and positions the parts,
 * initialize() puts them on the display list, and setTexts() fills them. Since the fields exist
 * from construction on, texts can be set before the sprite is initialized.
 */
#include "app/module/news/NewsDetailsTopSprite.h"

#include "app/core/Data.h"
#include "app/themes/FontManager.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

namespace app {

namespace display = platform::display;

namespace {

constexpr double kSide = 20;
constexpr double kTitleTop = 22;
constexpr double kTitleHeight = 120;
constexpr double kTitleSize = 38;
// The info row starts where the title's box ends, 22 + 120 = 142, and ends at 177, just above the
// rule at 179. Changing one of these measures means checking the others against aHeight.
constexpr double kInfoTop = 142;
constexpr double kInfoHeight = 35;
constexpr double kTimeWidth = 280;
constexpr double kSeeNumWidth = 180;
constexpr double kInfoSize = 24;
constexpr display::Color kTitleColor = 0x000000;
constexpr display::Color kInfoColor = 0x666666;
constexpr display::Color kLineColor = display::rgb(0xCCCCCC);

}  // namespace

NewsDetailsTopSprite::NewsDetailsTopSprite() {
  const double width = Data::getInstance().screenData.viewPort().width;
  titleText_ = std::make_shared<display::TextField>(width - 2 * kSide, kTitleHeight, "",
                                                    FontManager::appFormat(kTitleSize, kTitleColor, true, display::TextAlign::Left));
  titleText_->setVAlign(display::TextField::VerticalAlign::Top);
  titleText_->setWordWrap(true);
  titleText_->setX(kSide);
  titleText_->setY(kTitleTop);
  titleText_->setName("titleText");

  timeText_ = std::make_shared<display::TextField>(kTimeWidth, kInfoHeight, "",
                                                   FontManager::appFormat(kInfoSize, kInfoColor, false, display::TextAlign::Left));
  timeText_->setX(kSide);
  timeText_->setY(kInfoTop);
  timeText_->setName("timeText");

  seeNumText_ = std::make_shared<display::TextField>(kSeeNumWidth, kInfoHeight, "",
                                                     FontManager::appFormat(kInfoSize, kInfoColor, false, display::TextAlign::Right));
  // Places the box so that its right edge keeps the side margin: in a viewport 640 wide, x is 640
  // - 20 - 180 = 440 and the box ends at 620.
  seeNumText_->setX(width - kSide - kSeeNumWidth);
  seeNumText_->setY(kInfoTop);
  seeNumText_->setName("seeNumText");

  line_ = std::make_shared<display::Quad>(width, 1, kLineColor);
  line_->setY(aHeight - 1);
  setSize(width, aHeight);
}

NewsDetailsTopSprite::~NewsDetailsTopSprite() = default;

void NewsDetailsTopSprite::initialize() {
  addChild(titleText_);
  addChild(timeText_);
  addChild(seeNumText_);
  addChild(line_);
}

void NewsDetailsTopSprite::setTexts(const std::string& title, const std::string& time, const std::string& seeNum) {
  titleText_->setText(title);
  timeText_->setText(time);
  seeNumText_->setText(seeNum);
}

}  // namespace app
