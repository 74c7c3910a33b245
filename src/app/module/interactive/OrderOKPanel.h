#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/expand/BasePanel.h"

namespace app {

class FormTableSprit;
class HistoryorderVO;

// The order-placed panel: the order's number, amount and time under a header with a
// close button, and two buttons that both open the order history and close the panel.
// One instance, made on the first show and kept; every show replaces what it shows.
class OrderOKPanel : public BasePanel {
 public:
  using Flags = std::vector<std::string>;

  static constexpr double kPanelHeight = 500;
  static constexpr double kButtonWidth = 180;
  static constexpr double kButtonHeight = 77;
  static constexpr double kButtonGap = 20;
  static constexpr const char* kNumberTitle = "订单号 ";
  static constexpr const char* kAmountTitle = "订单金额";
  static constexpr const char* kTimeTitle = "下单时间";

  // Makes the instance on the first call, hands it the arguments and opens it as a modal
  // top pop-up unless it is open. False when the top pop-up layer refused it.
  static bool show(const std::string& text, const std::string& title = "", std::optional<Flags> flags = std::nullopt,
                   Callback okFun = nullptr, Callback cancelFunl = nullptr, const std::string& textAlign = "center",
                   std::shared_ptr<HistoryorderVO> data = nullptr);
  // The single instance; null before the first show.
  static const std::shared_ptr<OrderOKPanel>& instance();

  OrderOKPanel();
  ~OrderOKPanel() override;

  const std::shared_ptr<FormTableSprit>& form() const { return form_; }
  const std::shared_ptr<platform::controls::Button>& okBtn() const { return okBtn_; }
  const std::shared_ptr<platform::controls::Button>& cancelBtn() const { return cancelBtn_; }
  const std::shared_ptr<HistoryorderVO>& order() const { return order_; }
  const std::string& panelTitle() const { return storedTitle_; }
  // The three values as the panel shows them, top to bottom.
  const std::vector<std::string>& values() const { return values_; }

  std::string className() const override { return "OrderOKPanel"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  void showContents(const std::string& text, const std::string& title, std::optional<Flags> flags, Callback okFun,
                    Callback cancelFunl, const std::string& textAlign, std::shared_ptr<HistoryorderVO> data);
  void openHistory(platform::display::Event& e);
  void applyRows();

  std::shared_ptr<FormTableSprit> form_;
  std::shared_ptr<platform::controls::Button> okBtn_;
  std::shared_ptr<platform::controls::Button> cancelBtn_;
  std::shared_ptr<HistoryorderVO> order_;
  std::vector<std::string> values_;

  // Kept as the caller passes them; no button calls the functions.
  std::string text_;
  std::string storedTitle_;
  Flags flags_;
  Callback okFun_;
  Callback cancelFun_;
  std::string textAlign_ = "center";
};

}  // namespace app
