#pragma once

#include <memory>
#include <string>

#include "app/event/CarEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "car/set" (`carid`): makes that car the usual car; the answer's cars, with their new
// marks, replace GameData.carList. The car dictionary is left as it is.
class CarSetCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::CAR_SET;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "CarSetCommand"; }

  std::shared_ptr<CarEvent> event;
};

}  // namespace app
