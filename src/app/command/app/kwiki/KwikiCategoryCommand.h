#pragma once

#include <memory>
#include <string>

#include "app/event/WikiEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "kwiki/category": the encyclopedia's category tree, into GameData.kwikiCategoryVector;
// a reply without an array stores nothing.
class KwikiCategoryCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "kwiki/category";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "KwikiCategoryCommand"; }

  std::shared_ptr<WikiEvent> event;
};

}  // namespace app
