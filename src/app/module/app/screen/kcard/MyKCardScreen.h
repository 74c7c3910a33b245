#pragma once

#include <memory>
#include <string>

#include "app/expand/TabTopScreen.h"

namespace platform::display {
class TextField;
}  // namespace platform::display

namespace app {

class FormTableSprit;
class MyCardsVO;

// The member's card tab ("MY_KCARD_SCREEN"): the title "我的K卡" over a table of the
// member's first card (number, type, binding date); no table without a card. Under the
// table, a card not yet active offers "激活" (its activation form), a card in force
// "补领" (its replacement form); a voided card offers neither.
class MyKCardScreen : public TabTopScreen {
 public:
  static constexpr double kInset = 20;
  static constexpr double kRoomBelow = 40;
  static constexpr double kButtonGap = 30;
  static constexpr const char* kActivateLabelId = "10000089";  // "激活"
  static constexpr const char* kReplaceLabelId = "10000090";   // "补领"

  MyKCardScreen();
  ~MyKCardScreen() override;

  // Shows the card's table in place of the one shown, and the button the card offers;
  // null shows neither.
  void showCard(const std::shared_ptr<MyCardsVO>& card);
  // The form the card's button leads to: "KCARD_ACTIVATING_SCREEN",
  // "KCARD_REPLACEMENT_SCREEN", or empty while the button is hidden.
  const std::string& formId() const { return formId_; }
  // The form a card offers, by its state.
  static std::string formFor(const MyCardsVO& card);

  const std::shared_ptr<FormTableSprit>& table() const { return table_; }
  const std::shared_ptr<platform::controls::Button>& formBtn() const { return formBtn_; }
  // The height the tab's content takes.
  double contentHeight() const;

  std::string className() const override { return "MyKCardScreen"; }

 protected:
  void initSprite() override;
  void initialize() override;

 private:
  std::shared_ptr<platform::display::TextField> title_;
  std::shared_ptr<FormTableSprit> table_;
  std::shared_ptr<platform::controls::Button> formBtn_;
  std::string formId_;
};

}  // namespace app
