#pragma once

#include <memory>
#include <string>

#include "app/event/GeneralEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "general/searchservicestation": A page of service stations near the member into GameData.serveStationVector
// (empty when the reply lists none).
// On a failed request nothing changes: the server client has shown the error.
class SearchServiceStationCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::GENERAL_SEARCH_SERVICE_STATION;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "SearchServiceStationCommand"; }

  std::shared_ptr<GeneralEvent> event;
};

}  // namespace app
