#pragma once

#include <memory>
#include <string>

#include "app/expand/TabTopScreen.h"

namespace platform::controls {
class TextInput;
}  // namespace platform::controls
namespace platform::display {
class TextField;
}  // namespace platform::display

namespace app {

class FormTableSprit;

// The K卡 application tab ("KCARD_APPLY_SCREEN"): the mobile number, the button that has
// the club send an SMS code, the code, and the submit button. A member who holds a card
// in force sees a notice in place of the form (its mediator decides at each arrival).
class KCardApplyScreen : public TabTopScreen {
 public:
  static constexpr double kInset = 20;
  static constexpr double kRoomBelow = 40;
  static constexpr double kSubmitGap = 30;

  KCardApplyScreen();
  ~KCardApplyScreen() override;

  // The form, or the notice for a member who holds a card.
  void showForm(bool formShown);

  const std::shared_ptr<platform::controls::TextInput>& mobileInput() const { return mobileInput_; }
  const std::shared_ptr<platform::controls::TextInput>& codeInput() const { return codeInput_; }
  const std::shared_ptr<platform::controls::Button>& sendCodeBtn() const { return sendCodeBtn_; }
  const std::shared_ptr<platform::controls::Button>& submitBtn() const { return submitBtn_; }
  const std::shared_ptr<FormTableSprit>& table() const { return table_; }
  const std::shared_ptr<platform::display::TextField>& title() const { return title_; }
  // The bottom of the submit button plus the room below it.
  double contentHeight() const;

  std::string className() const override { return "KCardApplyScreen"; }

 protected:
  void initSprite() override;
  void initialize() override;
  void draw() override;

 private:
  std::shared_ptr<platform::display::TextField> title_;
  std::shared_ptr<platform::controls::TextInput> mobileInput_;
  std::shared_ptr<platform::controls::TextInput> codeInput_;
  std::shared_ptr<platform::controls::Button> sendCodeBtn_;
  std::shared_ptr<platform::controls::Button> submitBtn_;
  std::shared_ptr<FormTableSprit> table_;
};

}  // namespace app
