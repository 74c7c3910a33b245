#pragma once

#include <memory>
#include <string>

#include "app/event/GeneralEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "general/searchdealer": A page of dealers near the member into GameData.serveDealerVector. A reply that
// finds none stores an empty list, so the finder never shows an earlier search's dealers.
// On a failed request nothing changes: the server client has shown the error.
class SearchDealerCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::GENERAL_SEARCH_DEALER;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "SearchDealerCommand"; }

  std::shared_ptr<GeneralEvent> event;
};

}  // namespace app
