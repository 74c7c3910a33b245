#pragma once

#include <memory>
#include <string>

#include "app/event/GeneralEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "general/kstatic": the static option tables and the emoticon codes into
// GameData.kStaticVO. Every successful reply also makes the general locator (its
// emoticon table with it) and starts the once-per-run resume of the saved login,
// since the tables' arrival is what ends the start-up.
class KStaticCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::GENERAL_KSTATIC;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "KStaticCommand"; }

  std::shared_ptr<GeneralEvent> event;
};

}  // namespace app
