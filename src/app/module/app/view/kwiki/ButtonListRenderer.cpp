/*
 * Builds one button per item in the constructor and flows them into lines in draw, which also
 * works out the control's height. draw walks btnarr, so the order there is the order on screen. A
 * value that is not an array gives no buttons, yet still one line's height.
 */
#include "app/module/app/view/kwiki/ButtonListRenderer.h"

#include "app/core/Data.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Button.h"

namespace app {

namespace controls = platform::controls;
using platform::runtime::Value;

ButtonListRenderer::ButtonListRenderer(const Value& items, double)
    : widthLimit_(Data::getInstance().screenData.viewPort().width - kWidthInset) {
  const std::size_t n = items.isArray() ? items.length() : 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Value item = items.at(i);
    auto button = std::make_shared<controls::Button>();
    button->setStyleName(MyTheme::ALPHA_BUTTON);
    button->setLabel(item.get("name").isNullish() ? std::string() : item.get("name").toString());
    // An item of its own `active` names the button, and that name is its style.
    if (item.isObject() && item.has("active")) {
      const std::string active = item.get("active").toString();
      button->setName(active);
      button->setStyleName(active);
    }
    addChild(button);
    btnarr.push_back(std::move(button));
  }
}

ButtonListRenderer::~ButtonListRenderer() = default;

void ButtonListRenderer::draw() {
  BaseControl::draw();
  double x = 0, y = 0;
  for (const auto& button : btnarr) {
    // Validated first, because the wrap test needs the button's measured width.
    button->validate();
    // With a limit of 420 and buttons 200 wide, two stand at 0 and 210, and the third wraps to y
    // 50, which makes the height 90.
    if (x + button->width() > widthLimit_) {
      y += kLinePitch;
      x = 0;
    }
    button->setPosition(x, y);
    x += button->width() + kButtonGap;
  }
  iheight_ = y == 0 ? int(kLinePitch) : int(y + kLastLineHeight);
  setSizeInternal(widthLimit_, iheight_, false);
}

}  // namespace app
