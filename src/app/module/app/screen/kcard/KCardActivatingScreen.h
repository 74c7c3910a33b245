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
class MyPickerList;

// The K卡 activation form ("KCARD_ACTIVATING_SCREEN"), shown in the card screen's tab
// area: the card number, the card code and the member's car the card is bound to, over
// the button "立即激活K卡". Its mediator fills the car picker and sends the activation.
class KCardActivatingScreen : public KCardForm {
 public:
  static constexpr const char* kCarPromptId = "10000155";

  KCardActivatingScreen();
  ~KCardActivatingScreen() override;

  const std::shared_ptr<platform::controls::TextInput>& numInput() const { return numInput_; }
  const std::shared_ptr<platform::controls::TextInput>& codeInput() const { return codeInput_; }
  const std::shared_ptr<MyPickerList>& carPicker() const { return carPicker_; }

  std::string className() const override { return "KCardActivatingScreen"; }

 protected:
  void initSprite() override;

 private:
  std::shared_ptr<platform::controls::TextInput> numInput_;
  std::shared_ptr<platform::controls::TextInput> codeInput_;
  std::shared_ptr<MyPickerList> carPicker_;
};

}  // namespace app
