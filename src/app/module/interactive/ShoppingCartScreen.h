#pragma once

#include <memory>
#include <string>

#include "app/expand/TabTopScreen.h"
#include "platform/runtime/Scheduler.h"

namespace platform::controls {
class Button;
}

namespace app {

class ShoppingCartBottom;

// The member's cart ("SHOPPING_CART_SCREEN"): its lines over the bottom bar with the
// total and "结算". The header's right button switches the rows between their buttons
// ("收藏", "删除"; the OK button shows) and their quantity steppers (the edit button
// shows). The total, the count and the order lines for checkout are computed here from
// the lines and the member's chosen quantities, into InteractiveModelLocator.
class ShoppingCartScreen : public TabTopScreen {
 public:
  static constexpr const char* kTitleId = "10000082";
  static constexpr const char* kOkIcon = "okIcon";
  static constexpr const char* kEditIcon = "wrightIcon";
  // The totals follow a cart that arrives this long after it came.
  static constexpr double kTotalsDelayMs = 500;

  ShoppingCartScreen();
  ~ShoppingCartScreen() override;

  const std::shared_ptr<platform::controls::Button>& okBtn() const { return okBtn_; }
  const std::shared_ptr<platform::controls::Button>& editBtn() const { return editBtn_; }
  const std::shared_ptr<platform::controls::Button>& backBtn() const { return backBtn_; }
  const std::shared_ptr<ShoppingCartBottom>& shoppingCartBottom() const { return shoppingCartBottom_; }

  // Whether the rows show their steppers (the edit button is the one shown).
  bool quantityMode() const { return quantityMode_; }
  // The visible mode button's tap: the other one shows and the totals are computed.
  void switchMode();

  // A cart as the data store holds it: null empties the list and the totals at once;
  // a list is shown and counted kTotalsDelayMs later.
  void showCart(const platform::runtime::Value& lines);
  // Computes the totals from every line of the list, applying the mode to the rows on show.
  void initList();

  std::string className() const override { return "ShoppingCartScreen"; }

 protected:
  void initialize() override;
  void draw() override;
  void dispatchBackHandler() override;

 private:
  void onBack(platform::display::Event& e);

  bool quantityMode_ = false;
  std::shared_ptr<platform::controls::Button> backBtn_;
  std::shared_ptr<platform::controls::Button> okBtn_;
  std::shared_ptr<platform::controls::Button> editBtn_;
  std::shared_ptr<ShoppingCartBottom> shoppingCartBottom_;
  platform::runtime::TimerSlot totalsTimer_;
};

}  // namespace app
