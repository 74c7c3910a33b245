#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/base/EventDispatcher.h"

namespace platform::mvc {

// The listener bookkeeping of one mediator: every listener it starts through
// here is stopped by unmapListeners() when the mediator ends, or when this map
// goes. A listener is its (owner, method) pair; mapping the same pair for the
// same dispatcher and type again is a no-op. An owner that gives a Lifetime is
// never called once that lifetime has ended, even while the map lives on. A
// handler taking a subclass E of Event hears only events whose class is exactly E
// (as the command map chooses); one taking Event hears every event of the type.
class LocalEventMap {
 public:
  LocalEventMap() = default;
  ~LocalEventMap();
  LocalEventMap(const LocalEventMap&) = delete;
  LocalEventMap& operator=(const LocalEventMap&) = delete;

  template <class E, class T>
    requires std::derived_from<E, display::Event>
  void mapListener(const std::shared_ptr<display::EventDispatcher>& dispatcher, std::string_view type, T* owner,
                   void (T::*method)(E&)) {
    const Key key = Key::of(owner, method);
    if (!dispatcher || !owner || find(dispatcher.get(), type, key) != entries_.end()) return;
    std::optional<std::type_index> only;
    if constexpr (!std::same_as<E, display::Event>) only = std::type_index(typeid(E));
    auto call = [owner, method, only](display::Event& e) {
      if (only && std::type_index(typeid(e)) != *only) return;
      (owner->*method)(static_cast<E&>(e));
    };
    display::EventDispatcher::Listener listener;
    if constexpr (base::HasLifetime<T>)
      listener = base::guard(owner->lifetime(), std::move(call));
    else
      listener = std::move(call);
    entries_.push_back(Entry{dispatcher.get(), std::string(type), key, dispatcher->addEventListener(type, listener)});
  }

  template <class E, class T>
  void unmapListener(const std::shared_ptr<display::EventDispatcher>& dispatcher, std::string_view type, T* owner,
                     void (T::*method)(E&)) {
    auto it = find(dispatcher.get(), type, Key::of(owner, method));
    if (it != entries_.end()) entries_.erase(it);
  }

  // Stops every listener mapped here.
  void unmapListeners();

  std::size_t size() const { return entries_.size(); }

 private:
  using Key = base::ListenerKey;
  struct Entry {
    const display::EventDispatcher* address;
    std::string type;
    Key key;
    base::Subscription subscription;
  };

  std::vector<Entry>::iterator find(const display::EventDispatcher* d, std::string_view type, const Key& key);

  std::vector<Entry> entries_;
};

}  // namespace platform::mvc
