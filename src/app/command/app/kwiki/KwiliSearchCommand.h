#pragma once

#include <memory>
#include <string>

#include "app/event/WikiEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "kwiki/search": a page of the entries a keyword finds, into the same list as a
// category's (GameData.kwikiCategoryListVector); a reply without an array stores nothing.
class KwiliSearchCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "kwiki/search";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "KwiliSearchCommand"; }

  std::shared_ptr<WikiEvent> event;
};

}  // namespace app
