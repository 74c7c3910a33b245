#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/expand/BaseControl.h"
#include "app/expand/IButtonListRenderer.h"
#include "platform/base/Value.h"

namespace platform::controls {
class Button;
}  // namespace platform::controls

namespace app {

// A wrapping row of buttons, one per item (an object with a `name` and, optionally, an
// `active` naming the button and its style), laid out left to right within the
// viewport's width less 220, a new line 50 lower when the next button would pass it.
// The form table's button-list rows hold one.
class ButtonListRenderer : public BaseControl, public IButtonListRenderer {
 public:
  static constexpr double kWidthInset = 220;
  static constexpr double kLinePitch = 50;
  static constexpr double kButtonGap = 10;
  static constexpr double kLastLineHeight = 40;

  // `unusedWidth` is kept for the callers that pass one; the width limit is the viewport's.
  explicit ButtonListRenderer(const platform::runtime::Value& items, double unusedWidth = 0);
  ~ButtonListRenderer() override;

  // The buttons in item order.
  std::vector<std::shared_ptr<platform::controls::Button>> btnarr;

  // The height the last layout took: 50 for one line, else the last line's top + 40.
  int iheight() const override { return iheight_; }
  double widthLimit() const { return widthLimit_; }

  std::string className() const override { return "ButtonListRenderer"; }

 protected:
  void draw() override;

 private:
  double widthLimit_;
  int iheight_ = 0;
};

}  // namespace app
