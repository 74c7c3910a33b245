#pragma once

#include <memory>
#include <string>

#include "app/event/CarEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "car/info": the figures of the event's `carid` (average fuel consumption and
// total spending, each against other owners) into GameData.carInfo. A failed
// request, or an answer whose `array` is no record, changes nothing.
class CarInfoCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::CAR_INFO;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "CarInfoCommand"; }

  std::shared_ptr<CarEvent> event;
};

}  // namespace app
