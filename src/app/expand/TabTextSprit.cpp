#include "app/expand/TabTextSprit.h"

#include "app/core/Data.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
namespace runtime = platform::runtime;

namespace {

constexpr const char* kTitleFormat = "GRAY_TEXTFORMAT5";
constexpr double kRuleInset = 43;        // the bottom rule is the viewport width less this
constexpr double kVLineExtra = 52;       // the vertical rule is the cell height plus this
constexpr double kDrawnRuleOffset = 51;  // where a row's own drawing puts the bottom rule under its cell

std::shared_ptr<display::Image> uiPicture(const char* name) {
  return std::make_shared<display::Image>(AssetsManager::getInstance().getTexture("uiImg", name));
}

// A picture the package lacks has no size to stretch.
void stretch(display::Image& image, double w, double h) {
  if (!image.texture()) return;
  if (w >= 0) image.setWidth(w);
  if (h >= 0) image.setHeight(h);
}

}  // namespace

TabTextSprit::TabTextSprit(TabDataVO vo, bool isLast) : vo_(std::move(vo)), isLast_(isLast) {
  // Made at once, so the table can read the cell before the row reaches the stage.
  tabContentSprite_ = std::make_shared<TabContentSprite>(vo_);
}

void TabTextSprit::initialize() {
  titleText_ = std::make_shared<controls::Label>();
  titleText_->setIsHTML(true);
  titleText_->setWordWrap(true);
  if (auto format = FontManager::getInstance().getTextFormatByName(kTitleFormat)) titleText_->setTextFormat(*format);
  if (const runtime::Value title = vo_.title(); !title.isNullish()) titleText_->setText(title.toString());
  addChild(titleText_);
  addChild(tabContentSprite_);
  vlineSprite_ = uiPicture("tablevlineimg");
  addChild(vlineSprite_);
  hlineSprite_ = uiPicture("line2Img");
  addChild(hlineSprite_);
}

void TabTextSprit::draw() {
  titleText_->setWidth(kTitleWidth);
  titleText_->validate();
  titleText_->setPosition(kHGap, kVGap);
  tabContentSprite_->validate();
  tabContentSprite_->setPosition(kCellX, kVGap);
  placeRules(tabContentSprite_->cellHeight(), tabContentSprite_->cellHeight() + kDrawnRuleOffset);
}

void TabTextSprit::placeRules(unsigned cellHeight, double bottomY) {
  if (!vlineSprite_) return;
  vlineSprite_->setX(kVLineX);
  stretch(*vlineSprite_, -1, cellHeight + kVLineExtra);
  if (parent()) stretch(*hlineSprite_, Data::getInstance().screenData.viewPort().width - kRuleInset, -1);
  hlineSprite_->setY(bottomY);
  hlineSprite_->setVisible(!isLast_);
}

void TabTextSprit::setData(const runtime::Value& value) {
  if (titleText_) titleText_->setText(value.toString());
}

}  // namespace app
