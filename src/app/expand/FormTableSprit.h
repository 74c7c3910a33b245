#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/expand/TabDataVO.h"
#include "app/expand/TabTextSprit.h"
#include "platform/controls/Control.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"

namespace app {

// The label/value table of the app's forms: a box with one row per TabDataVO,
// each row as high as its cell plus 56. The owner makes the controls, hands
// them over inside the rows and reads their values itself; the table only
// places and measures them. After changing LABEL texts the owner calls reset().
class FormTableSprit : public platform::controls::Control {
 public:
  static constexpr const char* kMissingRowsError = "先初始化screenVector";
  static constexpr double kBoxInset = 40;  // the box is the viewport width less this
  static constexpr unsigned kRowExtra = 56;  // a row's pitch is its cell height plus this

  // Throws std::invalid_argument with kMissingRowsError without a list.
  explicit FormTableSprit(std::optional<std::vector<TabDataVO>> screenVector);

  const std::vector<TabDataVO>& screenVector() const { return screenVector_; }
  // The rows in list order; empty until the table first reaches the stage.
  const std::vector<std::shared_ptr<TabTextSprit>>& rows() const { return rows_; }

  // Lays the rows out again, measuring the LABEL cells anew.
  void reset();
  // Element i of a list, when not null, becomes row i's title; anything but a list is ignored.
  void setData(const platform::runtime::Value& titles);

  // The height of the background: of the whole table.
  double height() const override;
  double boxWidth() const { return boxWidth_; }

  std::string className() const override { return "FormTableSprit"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  // Stacks the rows by their cells' heights; with `measure`, LABEL cells measure again first.
  void layoutRows(bool measure);

  std::vector<TabDataVO> screenVector_;
  double boxWidth_;
  std::shared_ptr<platform::display::Scale9Image> background_;
  std::shared_ptr<platform::display::Sprite> rowLayer_;
  std::vector<std::shared_ptr<TabTextSprit>> rows_;
  bool laidOut_ = false;
};

}  // namespace app
