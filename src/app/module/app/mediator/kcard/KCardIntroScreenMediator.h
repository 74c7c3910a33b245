#pragma once

#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

// On each arrival of the K卡's introduction: asks for the introduction and the member's
// cards; each arrival of the introduction lays it out anew, and each card list says
// whether the member holds a card in force.
class KCardIntroScreenMediator : public BaseMediator {
 public:
  void init(platform::display::Event& e) override;

  std::string className() const override { return "KCardIntroScreenMediator"; }

 private:
  void layOut(const Value& value);
};

}  // namespace app
