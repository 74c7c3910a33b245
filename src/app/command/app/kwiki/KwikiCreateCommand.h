#pragma once

#include <memory>
#include <string>

#include "app/event/WikiEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "kwiki/create": sends only what every request carries; nothing in the app dispatches it
// and its reply is not used.
class KwikiCreateCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "kwiki/create";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "KwikiCreateCommand"; }

  std::shared_ptr<WikiEvent> event;
};

}  // namespace app
