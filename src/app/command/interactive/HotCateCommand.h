/*
 * Declares a server command in two halves: execute() starts the request and result() takes the
 * reply.
 */
#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "community/hotcate": the forum's hot categories, into GameData.communityHotCateVector.
class HotCateCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "community/hotcate";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "HotCateCommand"; }

  // Nothing in this class sets it, so it stays null until the creator assigns it.
  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app
