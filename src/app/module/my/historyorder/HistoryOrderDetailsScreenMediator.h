#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class BaseList;

// On each arrival of a history tab page: binds the orders, sets the page's request
// ({time: "last"} for the last month, nothing for the older orders), asks for the first
// page and, from the first data on, opens the detail panel for a selected order.
class HistoryOrderDetailsScreenMediator : public BaseMediator {
 public:
  ~HistoryOrderDetailsScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  std::string className() const override { return "HistoryOrderDetailsScreenMediator"; }

 private:
  void request();
  void setList(const Value& value);
  void onListChange(platform::display::Event& e);
  void stopListening();

  std::weak_ptr<BaseList> list_;
  bool listening_ = false;
};

}  // namespace app
