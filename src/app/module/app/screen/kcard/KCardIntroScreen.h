#pragma once

#include <memory>
#include <string>

#include "app/expand/StepLayout.h"
#include "app/expand/TabTopScreen.h"

namespace platform::display {
class Sprite;
}  // namespace platform::display

namespace app {

// The K卡's introduction tab ("KCARD_INTRODUCTION_SCREEN"): the club's text about the
// card, laid out line by line (its mediator does the layout) into the tab's content.
class KCardIntroScreen : public TabTopScreen {
 public:
  KCardIntroScreen();
  ~KCardIntroScreen() override;

  static constexpr double kRoomBelow = 30;
  static constexpr double kFontSize = 28;

  const std::shared_ptr<platform::display::Sprite>& content() const { return content_; }
  // Lays the introduction out anew (a layout in progress stops); it goes on while the
  // tab is hidden. Each placed line makes the card screen's tab area cover it, plus 30.
  void layOut(const std::string& intro);
  // The blocks of an introduction: its lines, each a picture (the address between its
  // first two single quotes, when the line names "img" and "src") or a text block.
  static std::deque<StepLayout::Block> blocksOf(const std::string& intro);
  const StepLayout& layout() const { return layout_; }

  std::string className() const override { return "KCardIntroScreen"; }

 protected:
  void initSprite() override;
  void initialize() override;

 private:
  std::shared_ptr<platform::display::Sprite> content_;
  StepLayout layout_;
};

}  // namespace app
