#pragma once

#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

// On each arrival of the member's card tab: shows the first card of the stored list (none:
// no table), and while on show each list with cards that arrives. It asks for nothing.
class MyKCardScreenMediator : public BaseMediator {
 public:
  void init(platform::display::Event& e) override;

  std::string className() const override { return "MyKCardScreenMediator"; }

 private:
  void setCards(const Value& value);
  void show(const Value& cards);
};

}  // namespace app
