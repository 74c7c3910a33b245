#pragma once

#include <memory>
#include <string>

#include "app/event/WikiEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "kwiki/doc": one entry with its body, into GameData.kWikiDocVO; a reply without an
// array stores nothing.
class KwikiDocCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "kwiki/doc";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "KwikiDocCommand"; }

  std::shared_ptr<WikiEvent> event;
};

}  // namespace app
