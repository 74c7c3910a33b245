#pragma once

#include <memory>
#include <string>

#include "app/expand/TabScreen.h"

namespace platform::controls {
class Button;
}

namespace app {

// The order history ("HISTORY_ORDER_SCREEN", "历史订单"): two tabs, the orders of the
// last month and the older ones, each its own paged list. The first tab is selected at
// the first show; later shows keep the tab the member left. Back leads to the "my" tab.
class HistoryOrderScreen : public TabScreen {
 public:
  static constexpr const char* kTitle = "历史订单";
  static constexpr const char* kMonthTab = "近一个月的订单";
  static constexpr const char* kOlderTab = "一个月前的订单";

  HistoryOrderScreen();
  ~HistoryOrderScreen() override;

  const std::shared_ptr<platform::controls::Button>& backBtn() const { return backBtn_; }

  std::string className() const override { return "HistoryOrderScreen"; }

 protected:
  void initialize() override;
  void initSelect() override;
  void dispatchBackHandler() override;

 private:
  void onBack(platform::display::Event& e);

  std::shared_ptr<platform::controls::Button> backBtn_;
  bool tabChosen_ = false;
};

}  // namespace app
