#pragma once

#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

// On each arrival of the latest activities page: binds the activities and asks
// for them. The rows open the sign-up form themselves.
class ActiveLatestScreenMediator : public BaseMediator {
 public:
  ~ActiveLatestScreenMediator() override;

  void init(platform::display::Event& e) override;

  // Null or an empty list leaves the list without data (no empty label); otherwise the activities in reply order.
  void setList(const Value& value);

  std::string className() const override { return "ActiveLatestScreenMediator"; }
};

}  // namespace app
