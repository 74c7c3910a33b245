#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class MyCarPortCarScreen;

// On each arrival of the garage's car list: binds the list to GameData.carList and asks
// for the member's cars. A tapped row makes its car the usual car at once.
class MyCarPortCarScreenMediator : public BaseMediator {
 public:
  ~MyCarPortCarScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  // Null or no car empties the list (without the no-record label); otherwise the cars in order.
  void setCarList(const Value& value);

  std::string className() const override { return "MyCarPortCarScreenMediator"; }

 private:
  std::shared_ptr<MyCarPortCarScreen> view() const;
  void onListChange(platform::display::Event& e);
  void listenToList(bool on);

  bool listening_ = false;
};

}  // namespace app
