#include "platform/runtime/NetworkProbe.h"

#include <algorithm>

#include "platform/runtime/Diagnostics.h"

namespace platform::runtime {

NetworkProbe::ListenerId NetworkProbe::addStatusListener(Listener listener) {
  const ListenerId id = nextListener_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void NetworkProbe::removeStatusListener(ListenerId id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void NetworkProbe::report(bool available) {
  available_ = available;
  reported_ = true;
  // Walk a copy of the ids so that listeners may add or remove listeners meanwhile.
  std::vector<ListenerId> ids;
  ids.reserve(listeners_.size());
  for (const auto& entry : listeners_) ids.push_back(entry.first);
  for (const ListenerId id : ids) {
    const auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const auto& e) { return e.first == id; });
    if (it == listeners_.end()) continue;
    const Listener listener = it->second;  // a copy: the listener may remove itself
    guarded("network probe status", [&] { listener(available, statusCode()); });
  }
}

}  // namespace platform::runtime
