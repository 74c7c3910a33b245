#pragma once

#include <memory>
#include <vector>

#include "platform/base/EventDispatcher.h"

namespace platform::mvc {

// The context's one shared event dispatcher. Commands outlive the dispatch that
// made them (their request ends later), so events meant for commands are sent
// with dispatch(shared_ptr), which lets the command map share their ownership.
class EventBus : public display::EventDispatcher {
 public:
  // Sends an event that listeners may keep after the call.
  void dispatch(const std::shared_ptr<display::Event>& event);

  // The shared owner of an event being sent through dispatch(), innermost
  // first; null for an event sent through plain dispatchEvent().
  std::shared_ptr<display::Event> ownerOf(const display::Event& event) const;

  std::string className() const override { return "EventBus"; }

 private:
  std::vector<std::shared_ptr<display::Event>> inFlight_;
};

}  // namespace platform::mvc
