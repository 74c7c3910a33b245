#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace platform::controls {
class Button;
}  // namespace platform::controls
namespace platform::display {
class Image;
class TextField;
}  // namespace platform::display

namespace app {

// The section title bar of the three news pages: a title on the left and an
// "更多 >" button on the right that opens the longer list of the section.
// The bar is the viewport's width wide and 80 high.
class TitleBarSprite : public platform::display::Sprite {
 public:
  static constexpr double kHeight = 80;
  static constexpr double kTitleLeft = 20;
  static constexpr double kTitleWidth = 300;
  static constexpr double kTitleSize = 32;
  static constexpr double kButtonWidth = 100;
  static constexpr double kButtonRight = 20;
  static constexpr const char* kMoreLabel = "更多 >";

  TitleBarSprite();
  ~TitleBarSprite() override;

  // The title text and the function the "更多 >" button calls (none: the button does nothing).
  void setdata(const std::string& title, std::function<void()> moreFun);

  const std::shared_ptr<platform::display::TextField>& titleText() const { return titleText_; }
  const std::shared_ptr<platform::controls::Button>& moreButton() const { return moreButton_; }

  std::string className() const override { return "TitleBarSprite"; }

 private:
  void onMore(platform::display::Event& e);

  std::shared_ptr<platform::display::Image> background_;
  std::shared_ptr<platform::display::TextField> titleText_;
  std::shared_ptr<platform::controls::Button> moreButton_;
  std::function<void()> moreFun_;
};

}  // namespace app
