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
// member's first card (number, type, binding date); no table without a card.
class MyKCardScreen : public TabTopScreen {
 public:
  static constexpr double kInset = 20;
  static constexpr double kRoomBelow = 40;

  MyKCardScreen();
  ~MyKCardScreen() override;

  // Shows the card's table in place of the one shown; null shows none.
  void showCard(const std::shared_ptr<MyCardsVO>& card);

  const std::shared_ptr<FormTableSprit>& table() const { return table_; }
  // The height the tab's content takes.
  double contentHeight() const;

  std::string className() const override { return "MyKCardScreen"; }

 protected:
  void initialize() override;

 private:
  std::shared_ptr<platform::display::TextField> title_;
  std::shared_ptr<FormTableSprit> table_;
};

}  // namespace app
