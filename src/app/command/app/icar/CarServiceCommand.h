#pragma once

#include <memory>
#include <string>

#include "app/event/CarEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "car/servicehistory" (`carid`, `datezone`): the service orders of a car within a
// period into GameData.carServiceVector.
class CarServiceCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::CAR_SERVICE;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "CarServiceCommand"; }

  std::shared_ptr<CarEvent> event;
};

}  // namespace app
