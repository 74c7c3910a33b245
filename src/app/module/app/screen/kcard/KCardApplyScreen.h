#pragma once

#include <memory>
#include <string>

#include "app/module/app/screen/kcard/KCardForm.h"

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
class KCardApplyScreen : public KCardForm {
 public:
  KCardApplyScreen();
  ~KCardApplyScreen() override;

  // The form, or the notice for a member who holds a card.
  void showForm(bool formShown);

  const std::shared_ptr<platform::controls::TextInput>& mobileInput() const { return mobileInput_; }
  const std::shared_ptr<platform::controls::TextInput>& codeInput() const { return codeInput_; }
  const std::shared_ptr<platform::controls::Button>& sendCodeBtn() const { return sendCodeBtn_; }
  double contentHeight() const override;

  std::string className() const override { return "KCardApplyScreen"; }

 protected:
  void initSprite() override;

 private:
  std::shared_ptr<platform::controls::TextInput> mobileInput_;
  std::shared_ptr<platform::controls::TextInput> codeInput_;
  std::shared_ptr<platform::controls::Button> sendCodeBtn_;
};

}  // namespace app
