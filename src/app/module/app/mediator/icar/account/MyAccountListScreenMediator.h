#pragma once

#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

// The category tiles' mediator, made at each arrival of the tiles: it shows the totals
// of the data store's overview and asks for the current car's overview, and asks again
// for each car picked in the cost book's car picker.
class MyAccountListScreenMediator : public BaseMediator {
 public:
  ~MyAccountListScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  // The thirteen tiles of an overview (a FeeSimpleVO); nothing changes without one.
  void setFee(const Value& value);

  std::string className() const override { return "MyAccountListScreenMediator"; }

 private:
  void onCarChange(platform::display::Event& e);
  void askFee(int carid);

  std::weak_ptr<platform::display::DisplayObject> picker_;
};

}  // namespace app
