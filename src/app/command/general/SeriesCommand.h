#pragma once

#include <memory>
#include <string>

#include "app/event/GeneralEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "general/series": The series of the brand in the event's `brandid` into GameData.seriesVector.
// On a failed request nothing changes: the server client has shown the error.
class SeriesCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::GENERAL_SERIES;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "SeriesCommand"; }

  std::shared_ptr<GeneralEvent> event;
};

}  // namespace app
