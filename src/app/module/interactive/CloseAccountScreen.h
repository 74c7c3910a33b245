#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/expand/TabTopScreen.h"

namespace platform::controls {
class Button;
class Label;
class TextInput;
}  // namespace platform::controls

namespace app {

class CloseAccountTopSprite;
class FormTableSprit;
class GameEvent;
class HistoryorderVO;

// Checkout ("CLOSE_ACCOUNT_SCREEN", "填写订单"): the default consignee's card (a tap
// opens the address list), "查看商品清单" back to the cart, the payment method, the
// cart's total and count as the cart computed them, the member's password and
// "立即结算". An order is pending from its send until its reply or failure: the button
// is disabled and further taps send nothing. A placed order empties the cart's figures,
// so that nothing is paid twice, and the password is never kept after a send or once
// the screen has left the stage.
class CloseAccountScreen : public TabTopScreen {
 public:
  static constexpr const char* kTitle = "填写订单";
  static constexpr const char* kGotoCartLabel = "查看商品清单";
  static constexpr const char* kSubmitLabel = "立即结算";
  static constexpr const char* kPayTitle = "支付方式";
  static constexpr const char* kPayText = "K币支付";
  static constexpr const char* kTotalTitle = "K币总计";
  static constexpr const char* kCountTitle = "商品数量";
  static constexpr const char* kPasswordTitle = "确认密码";
  static constexpr const char* kPasswordPrompt = "请输入账户密码";
  static constexpr const char* kPlacedTitle = "订单支付成功";
  static constexpr const char* kDoneLabel = "完成";
  static constexpr const char* kViewOrderLabel = "查看订单";
  // Shown for a successful reply that holds no order: the order history has it.
  static constexpr const char* kPlacedWithoutOrderText = "订单已提交，请在历史订单中查看";

  CloseAccountScreen();
  ~CloseAccountScreen() override;

  const std::shared_ptr<CloseAccountTopSprite>& topSprite() const { return topSprite_; }
  const std::shared_ptr<platform::controls::Button>& addressBtn() const { return addressBtn_; }
  const std::shared_ptr<platform::controls::Button>& gotoShoppingCart() const { return gotoShoppingCart_; }
  const std::shared_ptr<platform::controls::Button>& backBtn() const { return backBtn_; }
  const std::shared_ptr<platform::controls::TextInput>& passwordInput() const { return passwordInput_; }
  const std::shared_ptr<platform::controls::Button>& submitBtn() const { return submitBtn_; }
  const std::shared_ptr<FormTableSprit>& totalForm() const { return totalForm_; }
  // The total and count as the rows show them.
  std::string totalText() const;
  std::string countText() const;

  // Shows the cart's figures of InteractiveModelLocator as they are now.
  void showTotals();
  // "立即结算": the checks, then the order with the typed password; the password field
  // is emptied after the send. Does nothing while an order is pending.
  void submit(const std::function<void(const std::shared_ptr<GameEvent>&)>& send);
  bool isPending() const { return pending_; }
  void clearPassword();

  std::string className() const override { return "CloseAccountScreen"; }

 protected:
  void initialize() override;
  void draw() override;
  void dispatchBackHandler() override;

 private:
  void setPending(bool on);
  // A reply without error: the cart's figures are emptied, then the order shows.
  void orderPlaced(const std::shared_ptr<HistoryorderVO>& order);
  void onBack(platform::display::Event& e);
  void onAddress(platform::display::Event& e);
  void onRemoved(platform::display::Event& e);

  bool pending_ = false;
  std::shared_ptr<CloseAccountTopSprite> topSprite_;
  std::shared_ptr<platform::controls::Button> backBtn_;
  std::shared_ptr<platform::controls::Button> addressBtn_;
  std::shared_ptr<platform::controls::Button> gotoShoppingCart_;
  std::shared_ptr<FormTableSprit> payForm_;
  std::shared_ptr<FormTableSprit> totalForm_;
  std::shared_ptr<platform::controls::TextInput> passwordInput_;
  std::shared_ptr<platform::controls::Button> submitBtn_;
  std::string totalText_;
  std::string countText_;
};

}  // namespace app
