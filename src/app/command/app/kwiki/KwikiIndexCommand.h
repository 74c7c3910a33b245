#pragma once

#include <memory>
#include <string>

#include "app/event/WikiEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "kwiki/index": a page of the encyclopedia's featured entries, into GameData.wikiIndexList
// (a reply without an array stores an empty page).
class KwikiIndexCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "kwiki/index";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "KwikiIndexCommand"; }

  std::shared_ptr<WikiEvent> event;
};

}  // namespace app
