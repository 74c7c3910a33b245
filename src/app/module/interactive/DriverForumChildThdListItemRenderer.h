#pragma once

#include <memory>
#include <string>

#include "platform/controls/ListItemRenderer.h"

namespace platform::display {
class TextField;
}

namespace app {

class MyLabel;

// A sub-board row inside a board row of the picker: its name (cut to 170 with
// "...") 40 from the left and its thread count 160 from the right edge.
class DriverForumChildThdListItemRenderer : public platform::controls::ListItemRenderer {
 public:
  static constexpr double kHeight = 60;
  static constexpr double kTextLeft = 40;
  static constexpr double kNameWidth = 170;
  static constexpr double kCountRight = 160;

  DriverForumChildThdListItemRenderer();
  ~DriverForumChildThdListItemRenderer() override;

  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<platform::display::TextField>& countText() const { return count_; }

  std::string className() const override { return "DriverForumChildThdListItemRenderer"; }

 protected:
  void commitData() override;

 private:
  std::shared_ptr<MyLabel> name_;
  std::shared_ptr<platform::display::TextField> count_;
};

}  // namespace app
