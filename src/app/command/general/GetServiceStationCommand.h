#pragma once

#include <memory>
#include <string>

#include "app/event/GeneralEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "general/getservicestation": The service stations of the booking's district and car model into
// GameData.serviceStationVector (empty when the reply lists none).
// On a failed request nothing changes: the server client has shown the error.
class GetServiceStationCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::GENERAL_GETSERVICESTATION;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "GetServiceStationCommand"; }

  std::shared_ptr<GeneralEvent> event;
};

}  // namespace app
