#pragma once

#include <memory>

#include "app/expand/TabDataVO.h"
#include "platform/controls/Control.h"
#include "platform/controls/Label.h"

namespace app {

// The value cell of a form-table row: places the row's controls by row type
// and reports the cell height the table lays the rows out by.
class TabContentSprite : public platform::controls::Control {
 public:
  static constexpr unsigned kMinHeight = 37;
  static constexpr unsigned kControlHeight = 30;
  static constexpr unsigned kTextAreaHeight = 60;
  static constexpr unsigned kCheckBoxPitch = 70;
  static constexpr double kContentTextWidth = 410;
  static constexpr double kRadioSpan = 400;
  static constexpr double kValueInset = 248;  // viewport width less this is the value width

  explicit TabContentSprite(TabDataVO vo);

  const TabDataVO& vo() const { return vo_; }
  // The text of a CONTENT_TYPE cell's label becomes the value's text form.
  void setData(const platform::runtime::Value& value);
  // A LABEL cell measures its label again and takes its height.
  void resetHeight();

  // The cell height (unsigned, as the rows are laid out by it).
  unsigned cellHeight() const { return height_; }
  double height() const override { return height_; }

  const std::shared_ptr<platform::controls::Label>& contentText() const { return contentText_; }
  const std::shared_ptr<platform::controls::Label>& labelText() const { return label_; }

  std::string className() const override { return "TabContentSprite"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  void takeLabelHeight();
  // A content row's height from its text as it wraps now.
  void measureContent();
  void place(const platform::runtime::Value& item, double x, double y);

  TabDataVO vo_;
  std::shared_ptr<platform::controls::Label> contentText_;
  std::shared_ptr<platform::controls::Label> label_;
  unsigned height_ = 0;
};

}  // namespace app
