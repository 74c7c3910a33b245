/*
 * Declares the request for featured threads: execute() sends the event's data, and result()
 * replaces the stored threads when a successful reply holds `array`.
 */
#pragma once

#include <memory>
#include <string>

#include "app/event/CommunityEvent.h"
#include "app/mvc/IServiceCommand.h"

namespace app {

// "community/hotthread": the threads the club features, into GameData.hotthreadDetailVector.
class CommunityHotThreadCommand : public IServiceCommand {
 public:
  static constexpr const char* ACTION = "community/hotthread";

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "CommunityHotThreadCommand"; }

  // Read for the request and again in result(), which notes its data as the request the rows
  // answer, so it should stay unchanged in between.
  std::shared_ptr<CommunityEvent> event;
};

}  // namespace app
