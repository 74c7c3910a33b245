#pragma once

#include <memory>
#include <string>

#include "app/event/GeneralEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "general/illegal": The provinces and cities of the traffic-violation lookup into
// GameData.illegalProvice and illegalCity, as the plain lists the reply holds.
// On a failed request nothing changes: the server client has shown the error.
class IllegalCityCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::ILLEGAL_CITY;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "IllegalCityCommand"; }

  std::shared_ptr<GeneralEvent> event;
};

}  // namespace app
