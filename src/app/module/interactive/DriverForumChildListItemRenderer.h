#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/controls/List.h"
#include "platform/controls/ListItemRenderer.h"

namespace platform::display {
class Image;
class TextField;
}  // namespace platform::display

namespace app {

class MyLabel;

// A right-column row of the board picker: a board's name in its top 80 and,
// without sub-boards, its thread count; with sub-boards, a nested list of
// them below, 60 a sub-board; a line along the bottom.
class DriverForumChildListItemRenderer : public platform::controls::ListItemRenderer {
 public:
  // Announced, bubbling, when a sub-board of this row is selected; the data is the sub-board.
  static constexpr std::string_view SUB_BOARD_SELECTED = "subBoardSelected";
  static constexpr double kTopHeight = 80;
  static constexpr double kTextLeft = 40;
  static constexpr double kNameWidth = 170;
  static constexpr double kCountRight = 160;

  DriverForumChildListItemRenderer();
  ~DriverForumChildListItemRenderer() override;

  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<platform::display::TextField>& countText() const { return count_; }
  const std::shared_ptr<platform::controls::List>& subList() const { return subList_; }

  std::string className() const override { return "DriverForumChildListItemRenderer"; }

 protected:
  void commitData() override;

 private:
  void onSubChange(platform::display::Event& e);

  double width_ = 0;
  std::shared_ptr<MyLabel> name_;
  std::shared_ptr<platform::display::TextField> count_;
  std::shared_ptr<platform::controls::List> subList_;
  std::shared_ptr<platform::display::Image> line_;
};

}  // namespace app
