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
class MyPickerList;

// The K卡 activation form ("KCARD_ACTIVATING_SCREEN"), shown in the card screen's tab
// area: the card number, the card code and the member's car the card is bound to, over
// the button "立即激活K卡". Its mediator fills the car picker and sends the activation.
class KCardActivatingScreen : public TabTopScreen {
 public:
  static constexpr double kInset = 20;
  static constexpr double kRoomBelow = 40;
  static constexpr double kSubmitGap = 30;
  static constexpr const char* kCarPromptId = "10000155";

  KCardActivatingScreen();
  ~KCardActivatingScreen() override;

  const std::shared_ptr<platform::controls::TextInput>& numInput() const { return numInput_; }
  const std::shared_ptr<platform::controls::TextInput>& codeInput() const { return codeInput_; }
  const std::shared_ptr<MyPickerList>& carPicker() const { return carPicker_; }
  const std::shared_ptr<platform::controls::Button>& submitBtn() const { return submitBtn_; }
  const std::shared_ptr<FormTableSprit>& table() const { return table_; }
  // The bottom of the submit button plus the room below it.
  double contentHeight() const;

  std::string className() const override { return "KCardActivatingScreen"; }

 protected:
  void initSprite() override;
  void initialize() override;
  void draw() override;

 private:
  std::shared_ptr<platform::display::TextField> title_;
  std::shared_ptr<platform::controls::TextInput> numInput_;
  std::shared_ptr<platform::controls::TextInput> codeInput_;
  std::shared_ptr<MyPickerList> carPicker_;
  std::shared_ptr<platform::controls::Button> submitBtn_;
  std::shared_ptr<FormTableSprit> table_;
};

}  // namespace app
