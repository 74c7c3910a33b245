#pragma once

#include <memory>
#include <string>

#include "app/event/GeneralEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "general/gettrydealer": The dealers offering test drives in the event's province, city and series into
// GameData.gettrydealerVector; a reply without a list keeps the dealers shown.
// On a failed request nothing changes: the server client has shown the error.
class GettrydealerCommande : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::GENERAL_GETTRYDEALER;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "GettrydealerCommande"; }

  std::shared_ptr<GeneralEvent> event;
};

}  // namespace app
