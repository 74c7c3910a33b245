#pragma once

#include <memory>
#include <string>

#include "app/event/WikiEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "kwiki/piclists": a page of the picture entries, into GameData.wikiImageList (a reply
// without an array stores an empty page).
class KwikiImageCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "kwiki/piclists";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "KwikiImageCommand"; }

  std::shared_ptr<WikiEvent> event;
};

}  // namespace app
