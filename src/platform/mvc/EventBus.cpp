#include "platform/mvc/EventBus.h"

namespace platform::mvc {

void EventBus::dispatch(const std::shared_ptr<display::Event>& event) {
  if (!event) return;
  // Popped even when a listener throws, so a later dispatch never sees a stale owner.
  struct Pop {
    std::vector<std::shared_ptr<display::Event>>& stack;
    ~Pop() { stack.pop_back(); }
  };
  inFlight_.push_back(event);
  Pop pop{inFlight_};
  dispatchEvent(*event);
}

std::shared_ptr<display::Event> EventBus::ownerOf(const display::Event& event) const {
  for (auto it = inFlight_.rbegin(); it != inFlight_.rend(); ++it)
    if (it->get() == &event) return *it;
  return nullptr;
}

}  // namespace platform::mvc
