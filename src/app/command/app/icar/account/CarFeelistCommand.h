#pragma once

#include <memory>
#include <string>

#include "app/event/CarEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "car/feelist" (`page`, `num`, `carid`; `endList` stays on the device): one page of a
// car's cost entries into GameData.carFeeList, an empty list when the page has none.
class CarFeelistCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::CAR_FEELIST;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "CarFeelistCommand"; }

  std::shared_ptr<CarEvent> event;
};

}  // namespace app
