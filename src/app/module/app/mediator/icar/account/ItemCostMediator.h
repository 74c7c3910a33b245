#pragma once

#include <string_view>

#include "app/module/app/mediator/icar/account/CostFormMediator.h"

namespace app {

// The mediator of an itemised entry form: besides the save, it makes its form the one
// that new items go to and opens the item editor from the add button.
class ItemCostMediator : public CostFormMediator {
 public:
  explicit ItemCostMediator(std::string_view eventType) : CostFormMediator(eventType) {}

  void init(platform::display::Event& e) override;
  void destroy() override;

 private:
  void onAdd(platform::display::Event& e);

  bool listeningToAdd_ = false;
};

}  // namespace app
