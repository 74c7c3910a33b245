#pragma once

#include <memory>

#include "app/expand/TabContentSprite.h"
#include "app/expand/TabDataVO.h"
#include "platform/controls/Control.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"

namespace app {

// One row of a form table: the title at the left, a vertical rule, the value
// cell at the right, and a rule under the row unless it is the last.
class TabTextSprit : public platform::controls::Control {
 public:
  static constexpr double kHGap = 20;
  static constexpr double kVGap = 26;
  static constexpr double kTitleWidth = 170;
  static constexpr double kCellX = 190;
  static constexpr double kVLineX = 169;

  TabTextSprit(TabDataVO vo, bool isLast);

  // The row's title becomes the value's text form.
  void setData(const platform::runtime::Value& value);

  // Puts the rules around a cell of this height: the vertical one beside it, the bottom one at `bottomY`.
  void placeRules(unsigned cellHeight, double bottomY);

  const std::shared_ptr<platform::controls::Label>& titleText() const { return titleText_; }
  const std::shared_ptr<TabContentSprite>& tabContentSprite() const { return tabContentSprite_; }
  const std::shared_ptr<platform::display::Image>& hlineSprite() const { return hlineSprite_; }
  const std::shared_ptr<platform::display::Image>& vlineSprite() const { return vlineSprite_; }
  bool isLast() const { return isLast_; }

  std::string className() const override { return "TabTextSprit"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  TabDataVO vo_;
  bool isLast_;
  std::shared_ptr<platform::controls::Label> titleText_;
  std::shared_ptr<TabContentSprite> tabContentSprite_;
  std::shared_ptr<platform::display::Image> hlineSprite_;
  std::shared_ptr<platform::display::Image> vlineSprite_;
};

}  // namespace app
