#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/expand/BaseScreen.h"
#include "app/expand/StepLayout.h"

namespace platform::controls {
class Button;
class Label;
}  // namespace platform::controls
namespace platform::display {
class Image;
class Sprite;
}  // namespace platform::display

namespace app {

// The campaign's introduction tab ("RIDERSPRIVILEGE_INFOR_SCREEN"): the end date, the
// two reward boxes (the recommending owner's on the left, the prospective buyer's on the
// right) that grow with their rows, the rules, and the button that opens the agreement.
// The rules are laid out line by line, so that their pictures show; a picture that never
// comes is left out and the rules go on.
class RiderPrivilegeInforScreen : public BaseScreen {
 public:
  static constexpr double kInset = 20;
  static constexpr double kBoxTop = 88;
  static constexpr double kTitleInset = 5;
  static constexpr double kFirstRowOffset = 45;
  static constexpr double kNameWidth = 100;
  static constexpr double kValueWidth = 160;
  static constexpr double kBoxRoomBelow = 10;
  static constexpr double kRulesGap = 10;
  static constexpr double kButtonGap = 50;
  static constexpr double kRoomBelowButton = 150;
  static constexpr double kTimeFontSize = 28;

  RiderPrivilegeInforScreen();
  ~RiderPrivilegeInforScreen() override;

  std::shared_ptr<platform::controls::Label> timeText;
  std::shared_ptr<platform::display::Image> oldBox;
  std::shared_ptr<platform::display::Image> newBox;
  std::shared_ptr<platform::controls::Label> oldText;
  std::shared_ptr<platform::controls::Label> newText;
  // The rules, laid out block by block.
  std::shared_ptr<platform::display::Sprite> contentText;
  std::shared_ptr<platform::controls::Button> introBtn;

  // Adds a reward row under a box's title (`left`: the recommending owner's box).
  void addRow(const std::string& name, const std::string& value, bool left);
  // Removes every reward row, and gives both boxes back their pictures' own heights.
  void clearRows();
  // The rows of a box: {name label, value label}, top to bottom.
  using Row = std::pair<std::shared_ptr<platform::controls::Label>, std::shared_ptr<platform::controls::Label>>;
  const std::vector<Row>& rows(bool left) const { return left ? oldRows_ : newRows_; }

  // Lays the rules out anew; the blocks are their lines, a line naming an "img" with a
  // "src" between single quotes being that picture, the other lines text.
  void layOutRules(const std::string& rules);
  static std::deque<StepLayout::Block> blocksOf(const std::string& rules);
  const StepLayout& rulesLayout() const { return layout_; }
  // The height the campaign's tab area needs for this tab.
  double contentHeight() const;

  std::string className() const override { return "RiderPrivilegeInforScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  void placeBox(platform::display::Image& box, platform::controls::Label& title, std::vector<Row>& rows,
                double naturalHeight);
  void sizeTabArea();

  std::vector<Row> oldRows_;
  std::vector<Row> newRows_;
  double oldBoxHeight_ = 0;
  double newBoxHeight_ = 0;
  StepLayout layout_;
};

}  // namespace app
