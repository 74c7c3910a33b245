#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class MyIcarServiceScreen;

// On each arrival of the service history: binds the car picker to the member's cars and
// the list to the orders, asks for the cars again and fills the period picker ("所有记录"
// and the static periods). A new selection in either picker asks for the orders of the
// chosen car and period; a tapped order opens its detail panel.
class MyIcarServiceScreenMediator : public BaseMediator {
 public:
  static constexpr const char* kAllRecords = "所有记录";
  static constexpr const char* kPanelTitle = "订单详情";

  ~MyIcarServiceScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  void setCars(const Value& value);
  void setOrders(const Value& value);

  std::string className() const override { return "MyIcarServiceScreenMediator"; }

 private:
  std::shared_ptr<MyIcarServiceScreen> view() const;
  void fillPeriods();
  void onPickerChange(platform::display::Event& e);
  void onListChange(platform::display::Event& e);
  void listenToPickers(bool on);
  void listenToList(bool on);

  bool pickersListened_ = false;
  bool listListened_ = false;
};

}  // namespace app
