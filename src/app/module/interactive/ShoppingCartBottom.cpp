/*
 * Builds a fixed-height bar from a background, two labels and a button. The constructor makes all
 * four, so setData can write the total before initialize has added them to the display. draw
 * places them afresh from the current viewport width.
 */
#include "app/module/interactive/ShoppingCartBottom.h"

#include "app/core/Data.h"
#include "app/module/my/AccountForm.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "app/utils/StringUtil.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/display/Quad.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {

constexpr double kSide = 20;
constexpr double kTitleTop = 28;
constexpr double kTotalTop = 80;
constexpr std::uint32_t kBarColour = 0xF2F2F2;

// Makes a label that takes no touches. When no format has the given name, the label keeps its
// default one.
std::shared_ptr<controls::Label> label(std::string_view format, const std::string& name) {
  auto l = std::make_shared<controls::Label>();
  l->setName(name);
  if (auto f = FontManager::getInstance().getTextFormatByName(format)) l->setTextFormat(*f);
  l->setTouchable(false);
  return l;
}

}  // namespace

ShoppingCartBottom::ShoppingCartBottom() {
  setName("shoppingCartBottom");
  const double width = Data::getInstance().screenData.viewPort().width;
  setSize(width, kHeight);
  background_ = std::make_shared<display::Quad>(width, kHeight, display::rgb(kBarColour));
  titleLabel_ = label(FontManager::BLACK_LIST_TITLE_TEXTFORMAT, "totalTitle");
  titleLabel_->setText(AssetsManager::getInstance().getLanguage(kTitleId));
  totalPriceLabel_ = label(FontManager::RED_LIST_TITLE_TEXTFORMAT, "totalPrice");
  // The total stands under its title, whatever alignment the named format has.
  if (auto f = FontManager::getInstance().getTextFormatByName(FontManager::RED_LIST_TITLE_TEXTFORMAT)) {
    // A copy is changed, so the alignment of the named format stays as it is for its other users.
    auto left = *f;
    left.align = display::TextAlign::Left;
    totalPriceLabel_->setTextFormat(left);
  }
  submitBtn_ = form::button(MyTheme::RED_BIG_BTN, AssetsManager::getInstance().getLanguage(kSubmitId), "submit");
}

ShoppingCartBottom::~ShoppingCartBottom() = default;

void ShoppingCartBottom::initialize() {
  addChild(background_);
  addChild(titleLabel_);
  addChild(totalPriceLabel_);
  addChild(submitBtn_);
}

void ShoppingCartBottom::setData(std::int32_t n) {
  // The number goes into the placeholder of the language text, so the wording around it comes from
  // the language data.
  totalPriceLabel_->setText(StringUtil::substitute(AssetsManager::getInstance().getLanguage(kTotalId), {std::to_string(n)}));
}

void ShoppingCartBottom::draw() {
  BaseControl::draw();
  const double width = Data::getInstance().screenData.viewPort().width;
  titleLabel_->validate();
  titleLabel_->setPosition(kSide, kTitleTop);
  totalPriceLabel_->setWidth(width / 2);
  totalPriceLabel_->validate();
  totalPriceLabel_->setPosition(kSide, kTotalTop);
  // Validated first because the position is worked out from the button's width and height. A
  // button of 200 by 70 on a viewport 640 wide would stand at x 640 - 20 - 200 = 420 and y (150 -
  // 70) / 2 = 40.
  submitBtn_->validate();
  submitBtn_->setPosition(width - kSide - submitBtn_->width(), (kHeight - submitBtn_->height()) / 2);
}

}  // namespace app
