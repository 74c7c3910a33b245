#pragma once

#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "platform/controls/DefaultListItemRenderer.h"

namespace platform::controls {
class Label;
}  // namespace platform::controls
namespace platform::display {
class Image;
}  // namespace platform::display

namespace app {

// One of the detail page's three rows about AppModelLocator.serveDetailVO (its data is
// {row: the row's number}): 0 the place's name; 1 its address, a tap opens the marker page;
// 2 its telephone, a tap dials it. Rows 1 and 2 take their taps on a button over the row.
class ServeDetailItemRenderer : public platform::controls::DefaultListItemRenderer {
 public:
  static constexpr double kRowHeight = 120;
  static constexpr double kInset = 10;
  static constexpr int NAME_ROW = 0;
  static constexpr int ADDRESS_ROW = 1;
  static constexpr int PHONE_ROW = 2;

  ServeDetailItemRenderer();
  ~ServeDetailItemRenderer() override;

  const std::shared_ptr<platform::controls::Label>& textLabel() const { return text_; }
  // Null on the name row.
  const std::shared_ptr<platform::controls::Button>& hitButton() const { return hit_; }

  // The row's tap: the marker page of the address row, the dialler on the telephone row.
  void act();

  std::string className() const override { return "ServeDetailItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;
  void draw() override;

 private:
  int row() const;
  void onHit(platform::display::Event& e);

  double rowWidth_;
  std::shared_ptr<platform::display::Image> icon_;
  std::shared_ptr<platform::controls::Label> text_;
  std::shared_ptr<platform::controls::Button> hit_;
};

}  // namespace app
