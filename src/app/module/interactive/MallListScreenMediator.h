#pragma once

#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

// On each arrival of the goods list: its header takes the hand-off record's title.
class MallListScreenMediator : public BaseMediator {
 public:
  void init(platform::display::Event& e) override;

  std::string className() const override { return "MallListScreenMediator"; }
};

}  // namespace app
