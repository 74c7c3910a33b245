#pragma once

#include <memory>
#include <string>

#include "app/event/GeneralEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "general/pdljoin": The referral join form's introduction and statement into GameData.applyintro and
// applysm; a reply without the introduction keeps the texts shown.
// On a failed request nothing changes: the server client has shown the error.
class PdlJoinCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::GENERAL_PDLJOIN;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "PdlJoinCommand"; }

  std::shared_ptr<GeneralEvent> event;
};

}  // namespace app
