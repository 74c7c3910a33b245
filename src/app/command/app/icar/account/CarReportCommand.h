#pragma once

#include <memory>
#include <string>

#include "app/event/CarEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "car/report" (`carid`): the eight statistics of a car into GameData.carReport. A failed
// request changes nothing; a reply without its figures gives a report of zeros.
class CarReportCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::CAR_REPORT;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "CarReportCommand"; }

  std::shared_ptr<CarEvent> event;
};

}  // namespace app
