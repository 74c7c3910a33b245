#pragma once

#include <memory>
#include <string>

#include "app/event/WikiEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "kwiki/lists": a page of one category's entries, into GameData.kwikiCategoryListVector;
// a reply without an array stores nothing.
class KwikiCategoryListsCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "kwiki/lists";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "KwikiCategoryListsCommand"; }

  std::shared_ptr<WikiEvent> event;
};

}  // namespace app
