#include "platform/mvc/LocalEventMap.h"

#include <algorithm>

namespace platform::mvc {

LocalEventMap::~LocalEventMap() { unmapListeners(); }

std::vector<LocalEventMap::Entry>::iterator LocalEventMap::find(const display::EventDispatcher* d,
                                                                std::string_view type, const Key& key) {
  return std::find_if(entries_.begin(), entries_.end(),
                      [&](const Entry& e) { return e.address == d && e.type == type && e.key == key && e.subscription.active(); });
}

void LocalEventMap::unmapListeners() {
  // Taken first: a dispatcher's removal hook may reach back into this map.
  std::vector<Entry> all = std::move(entries_);
  entries_.clear();
  all.clear();
}

}  // namespace platform::mvc
