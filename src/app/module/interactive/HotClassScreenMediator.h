#pragma once

#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

// On each arrival of the hot categories page: binds the categories and asks
// for them. The page handles the taps itself.
class HotClassScreenMediator : public BaseMediator {
 public:
  ~HotClassScreenMediator() override;

  void init(platform::display::Event& e) override;

  // Null or an empty list clears the list (no empty label); otherwise the categories in reply order.
  void setList(const Value& value);

  std::string className() const override { return "HotClassScreenMediator"; }
};

}  // namespace app
