#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Lifetime.h"
#include "platform/base/NativeObject.h"

namespace platform::base {

using ListenerId = std::uint64_t;

// Names a member-function listener by its (owner, method) pair.
struct ListenerKey {
  const void* owner = nullptr;
  std::array<unsigned char, 16> method{};
  bool operator==(const ListenerKey&) const = default;

  template <class T, class M>
  static ListenerKey of(T* owner, M method) {
    static_assert(sizeof(M) <= 16, "member function pointer too large");
    ListenerKey k;
    k.owner = owner;
    std::memcpy(k.method.data(), &method, sizeof(M));
    return k;
  }
};

// Listeners by event type, called by priority (higher first), then in the order
// they were added. Listeners added during a dispatch wait for the next one;
// listeners removed during a dispatch are not called.
//
// Every listener is owned. A plain function gives back its Subscription, which
// ends the listener when dropped. A member function of an owner (anything with a
// `Lifetime& lifetime()`, as every dispatcher has) is held by the owner's
// lifetime, so it ends with the owner and no destructor removes it by hand; the
// (owner, method) pair names it, so adding the same pair twice is a no-op and
// removeEventListener(type, owner, method) stops it early.
class EventDispatcher : public NativeObject, public std::enable_shared_from_this<EventDispatcher> {
 public:
  using Listener = std::function<void(Event&)>;

  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  ~EventDispatcher() override;

  Subscription addEventListener(std::string_view type, Listener fn, int priority = 0);

  template <class T>
  void addEventListener(std::string_view type, T* owner, void (T::*method)(Event&), int priority = 0) {
    static_assert(base::HasLifetime<T>, "a listener's owner gives its Lifetime& lifetime()");
    if (!owner) return;
    const Key key = Key::of(owner, method);
    if (findKeyed(type, key)) return;
    owner->lifetime().hold(insert(type, key, [owner, method](Event& e) { (owner->*method)(e); },
                                  priority));
  }
  template <class T>
  void removeEventListener(std::string_view type, T* owner, void (T::*method)(Event&)) {
    removeKeyed(type, Key::of(owner, method));
  }
  // Adds the listener while `on`, else removes it: for owners that listen and stop in one place.
  template <class T>
  void listen(bool on, std::string_view type, T* owner, void (T::*method)(Event&)) {
    if (on)
      addEventListener(type, owner, method);
    else
      removeEventListener(type, owner, method);
  }
  template <class T>
  bool hasEventListener(std::string_view type, T* owner, void (T::*method)(Event&)) const {
    return findKeyed(type, Key::of(owner, method));
  }

  // Every listener of a type, or of every type when `type` is empty.
  void removeEventListeners(std::string_view type = {});
  // Every listener added with this owner (member-function listeners).
  void removeListenersOf(const void* owner);

  bool hasEventListener(std::string_view type) const;

  // Sends the event to this dispatcher's listeners, then, when it bubbles and
  // this is a display object, up through its ancestors. The event's target is set
  // here.
  virtual void dispatchEvent(Event& event);
  // Shorthand for a plain event of this type.
  void dispatchEventWith(std::string_view type, bool bubbles = false, Value data = {});

  // What this object listens to elsewhere, and the closures it guarded; ends with it.
  Lifetime& lifetime() { return lifetime_; }

  std::string className() const override { return "EventDispatcher"; }

 protected:
  // The chain a bubbling event visits after this object (nearest first).
  virtual void bubbleChain(std::vector<std::shared_ptr<EventDispatcher>>& chain) const { (void)chain; }
  // Runs this object's own listeners for the event as the current target.
  void invokeListeners(Event& event);
  // Called when the first listener of a type is added or the last removed.
  virtual void listenersChanged(std::string_view type) { (void)type; }

 private:
  using Key = ListenerKey;
  class Table;

  Subscription insert(std::string_view type, const Key& key, Listener fn, int priority);
  void removeKeyed(std::string_view type, const Key& key);
  bool findKeyed(std::string_view type, const Key& key) const;

  // Made with the first listener; subscriptions know it weakly.
  std::shared_ptr<Table> table_;
  Lifetime lifetime_;
};

}  // namespace platform::base

// The display layer knows them by these names.
namespace platform::display {
using base::EventDispatcher;
using base::Lifetime;
using base::Subscription;
}  // namespace platform::display
