#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "community/search": the threads whose subjects match `keywords`, all in one reply,
// into GameData.communityThemeThreadVector (shared with the thread lists).
class SearchPostCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "community/search";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "SearchPostCommand"; }

  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app
