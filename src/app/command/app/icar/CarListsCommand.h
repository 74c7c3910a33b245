#pragma once

#include <memory>
#include <string>

#include "app/event/CarEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "car/lists": the member's cars into GameData.carList and AppModelLocator.carDict.
// When the list is empty, the data's callable `back` is called. A failed reply changes
// nothing here: the reply handling leads the member to the garage's add-car tab.
class CarListsCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::CAR_LISTS;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "CarListsCommand"; }

  std::shared_ptr<CarEvent> event;
};

}  // namespace app
