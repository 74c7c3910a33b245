#pragma once

#include <memory>
#include <string>

#include "app/expand/BaseScreen.h"

namespace platform::controls {
class Button;
class Label;
}  // namespace platform::controls
namespace platform::display {
class Image;
}  // namespace platform::display

namespace app {

// The confirmation of a recommendation ("RESULT" of the join tab): an OK mark, the text
// naming the mobile number the club will text, the button that recommends again with the
// kept result, and the campaign's notice. Shown with the application result; each show
// keeps it in AppModelLocator.pdlObj.
class JoinResultScreen : public BaseScreen {
 public:
  static constexpr double kInset = 20;
  static constexpr double kTextX = 100;
  static constexpr double kGap = 10;

  JoinResultScreen();
  ~JoinResultScreen() override;

  std::shared_ptr<platform::display::Image> okIcon;
  std::shared_ptr<platform::controls::Label> resultText;
  std::shared_ptr<platform::controls::Button> againBtn;
  std::shared_ptr<platform::controls::Label> noticeText;

  // The confirmation text for a result; the notice with a break after each "。".
  static std::string confirmationOf(const platform::runtime::Value& result);
  static std::string campaignNotice();

  void initComplete() override;

  std::string className() const override { return "JoinResultScreen"; }

 protected:
  void initialize() override;
  void draw() override;
};

}  // namespace app
