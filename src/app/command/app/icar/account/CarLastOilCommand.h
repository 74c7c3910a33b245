#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/event/CarEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "car/last" (`carid`): the car's last refuelling into GameData.carOil, a new record
// on every reply so that the fuel form's hints follow each one.
class CarLastOilCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::CAR_LAST;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "CarLastOilCommand"; }

  std::shared_ptr<CarEvent> event;
};

}  // namespace app
