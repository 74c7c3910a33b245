#pragma once

#include <memory>
#include <string>

#include "app/event/GeneralEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "general/contact": The hotline page's entries, plain objects with `img` and `tel` (the first one's
// picture is the banner), into GameData.hotLineImageArr as they come; null without a list.
// On a failed request nothing changes: the server client has shown the error.
class HotLineCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::HOT_LINE;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "HotLineCommand"; }

  std::shared_ptr<GeneralEvent> event;
};

}  // namespace app
