#pragma once

#include <memory>
#include <string>

#include "app/event/CarEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "car/add" (`name`, `vin`, and the chosen `setsid` and `modelid`): adds a car. A member
// without a car body number takes the one of the answer's first car (`array[0]`). The
// data's callable `callback` is called when the request ends, whatever its outcome.
class CarAddCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::CAR_ADD;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "CarAddCommand"; }

  std::shared_ptr<CarEvent> event;
};

}  // namespace app
