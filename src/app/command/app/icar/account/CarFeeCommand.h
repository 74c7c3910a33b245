#pragma once

#include <memory>
#include <string>

#include "app/event/CarEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "car/fee" (`carid`): the thirteen category totals of a car into GameData.carFee. A
// failed request changes nothing.
class CarFeeCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::CAR_FEE;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "CarFeeCommand"; }

  std::shared_ptr<CarEvent> event;
};

}  // namespace app
