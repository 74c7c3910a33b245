#pragma once

#include <memory>
#include <string>

#include "app/event/GeneralEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "general/district": The districts of one level of the cascade (the event's `level` and `upid`) into
// GameData.districtVector; the form routes them by GeneralModelLocator.districtObj.
// On a failed request nothing changes: the server client has shown the error.
class DistrictCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::GENERAL_DISTRICT;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "DistrictCommand"; }

  std::shared_ptr<GeneralEvent> event;
};

}  // namespace app
