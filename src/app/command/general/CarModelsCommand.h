#pragma once

#include <memory>
#include <string>

#include "app/event/GeneralEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "general/models": The models of the series in the event's `setsid` into GameData.modelsVector.
// On a failed request nothing changes: the server client has shown the error.
class CarModelsCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::GENERAL_MODELS;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "CarModelsCommand"; }

  std::shared_ptr<GeneralEvent> event;
};

}  // namespace app
