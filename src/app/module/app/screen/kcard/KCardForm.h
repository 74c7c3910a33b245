#pragma once

#include <memory>
#include <string>

#include "app/expand/TabTopScreen.h"

namespace platform::display {
class TextField;
}  // namespace platform::display

namespace app {

class FormTableSprit;

// What the K卡's three forms (application, activation, replacement) share: a blue title,
// one form table under it and the red submit button centred under the table, laid out in
// the card screen's tab area. Subclasses make the three in their initSprite().
class KCardForm : public TabTopScreen {
 public:
  static constexpr double kInset = 20;
  static constexpr double kRoomBelow = 40;
  static constexpr double kSubmitGap = 30;

  KCardForm() : TabTopScreen(false) {}

  const std::shared_ptr<platform::controls::Button>& submitBtn() const { return submitBtn_; }
  const std::shared_ptr<FormTableSprit>& table() const { return table_; }
  const std::shared_ptr<platform::display::TextField>& title() const { return title_; }
  // The bottom of the submit button plus the room below it.
  virtual double contentHeight() const;

 protected:
  // A title in the forms' blue title format.
  static std::shared_ptr<platform::display::TextField> makeTitle(const std::string& text);

  void initialize() override;
  void draw() override;

  std::shared_ptr<platform::display::TextField> title_;
  std::shared_ptr<FormTableSprit> table_;
  std::shared_ptr<platform::controls::Button> submitBtn_;
};

}  // namespace app
