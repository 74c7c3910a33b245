/*
 * Keeps listeners by event type in priority order and runs them for an event, first on the target
 * and then along its bubble chain. The listeners sit in a table that subscriptions hold only
 * weakly, so either side may go first. Additions go through Table::insert and removals through
 * Table::erase, and both report to listenersChanged when a type gains its first or loses its last
 * listener. A dispatch runs over a copy of the list, with a removed flag marking entries dropped
 * meanwhile.
 */
#include "platform/base/EventDispatcher.h"

#include <algorithm>

namespace platform::base {

namespace {
// Shared by all dispatchers, so an id is unique across tables. It starts at 1 because a
// Subscription reads id 0 as holding nothing.
ListenerId nextListenerId = 1;
}  // namespace

// The listeners of one dispatcher. Subscriptions reach it weakly, so it can go
// with its dispatcher while they live on.
class EventDispatcher::Table final : public base::Subscribable {
 public:
  // Held by shared pointer, so the list and a running dispatch's snapshot see the same removed
  // flag.
  struct Entry {
    ListenerId id;
    Key key;
    int priority;
    Listener fn;
    bool removed = false;
  };
  struct TypeList {
    std::string type;
    std::vector<std::shared_ptr<Entry>> entries;
  };

  explicit Table(EventDispatcher* dispatcher) : dispatcher_(dispatcher) {}

  // The dispatcher is ending: no more change hooks into it.
  void orphan() { dispatcher_ = nullptr; }

  TypeList* listFor(std::string_view type) {
    for (auto& l : lists_)
      if (l.type == type) return &l;
    return nullptr;
  }
  const TypeList* listFor(std::string_view type) const { return const_cast<Table*>(this)->listFor(type); }

  // With priorities 5 and 0 in the list, a new 3 goes between them and a new 0 goes last.
  ListenerId insert(std::string_view type, const Key& key, Listener fn, int priority) {
    TypeList* list = listFor(type);
    if (!list) {
      lists_.push_back(TypeList{std::string(type), {}});
      list = &lists_.back();
    }
    const bool first = list->entries.empty();
    auto entry = std::make_shared<Entry>(Entry{nextListenerId++, key, priority, std::move(fn)});
    // Stable by priority: after every listener of the same or a higher priority.
    auto pos = std::find_if(list->entries.begin(), list->entries.end(),
                            [priority](const auto& e) { return e->priority < priority; });
    // Read before the move below empties the pointer.
    const ListenerId id = entry->id;
    list->entries.insert(pos, std::move(entry));
    if (first && dispatcher_) dispatcher_->listenersChanged(type);
    return id;
  }

  template <class Match>
  void erase(TypeList& list, const Match& match) {
    const bool had = !list.entries.empty();
    std::erase_if(list.entries, [&](const auto& e) {
      if (!match(*e)) return false;
      e->removed = true;  // a dispatch in progress skips it
      return true;
    });
    if (had && list.entries.empty() && dispatcher_) dispatcher_->listenersChanged(list.type);
  }
  template <class Match>
  void eraseEverywhere(const Match& match) {
    for (auto& list : lists_) erase(list, match);
  }

  // Ids are unique, so the search ends at the first list holding it; an id already removed by name
  // changes nothing.
  void unsubscribe(std::uint64_t id) override {
    for (auto& list : lists_) {
      const bool here = std::any_of(list.entries.begin(), list.entries.end(), [id](const auto& e) { return e->id == id; });
      if (here) return erase(list, [id](const Entry& e) { return e.id == id; });
    }
  }
  bool isSubscribed(std::uint64_t id) const override {
    for (const auto& list : lists_)
      for (const auto& e : list.entries)
        if (e->id == id) return true;
    return false;
  }

 private:
  EventDispatcher* dispatcher_;
  std::vector<TypeList> lists_;
};

EventDispatcher::~EventDispatcher() {
  // Members are destroyed in reverse order, so lifetime_ ends while table_ still exists, and a
  // listener this object held on itself is then erased from the table. Orphaning the table first
  // keeps that erase from calling listenersChanged on an object being destroyed.
  if (table_) table_->orphan();
}

Subscription EventDispatcher::insert(std::string_view type, const Key& key, Listener fn, int priority) {
  if (!table_) table_ = std::make_shared<Table>(this);
  const ListenerId id = table_->insert(type, key, std::move(fn), priority);
  return Subscription(table_, id);
}

Subscription EventDispatcher::addEventListener(std::string_view type, Listener fn, int priority) {
  return insert(type, Key{}, std::move(fn), priority);
}

bool EventDispatcher::findKeyed(std::string_view type, const Key& key) const {
  const Table::TypeList* list = table_ ? table_->listFor(type) : nullptr;
  if (!list) return false;
  // Plain functions have a null owner and never match, so adding the same one twice makes two
  // listeners.
  return std::any_of(list->entries.begin(), list->entries.end(),
                     [&](const auto& e) { return e->key.owner && e->key == key; });
}

void EventDispatcher::removeKeyed(std::string_view type, const Key& key) {
  if (!table_) return;
  if (Table::TypeList* list = table_->listFor(type))
    table_->erase(*list, [&](const Table::Entry& e) { return e.key.owner && e.key == key; });
}

void EventDispatcher::removeEventListeners(std::string_view type) {
  if (!table_) return;
  if (type.empty()) return table_->eraseEverywhere([](const Table::Entry&) { return true; });
  if (Table::TypeList* list = table_->listFor(type)) table_->erase(*list, [](const Table::Entry&) { return true; });
}

void EventDispatcher::removeListenersOf(const void* owner) {
  if (table_) table_->eraseEverywhere([owner](const Table::Entry& e) { return e.key.owner == owner; });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
  const Table::TypeList* list = table_ ? table_->listFor(type) : nullptr;
  // An emptied list stays in the table, so finding the type is not enough.
  return list && !list->entries.empty();
}

void EventDispatcher::invokeListeners(Event& event) {
  Table::TypeList* list = table_ ? table_->listFor(event.type()) : nullptr;
  if (!list || list->entries.empty()) return;
  event.currentTarget_ = this;
  // A snapshot, so that listeners added now wait for the next dispatch.
  const auto snapshot = list->entries;
  for (const auto& entry : snapshot) {
    if (entry->removed) continue;
    entry->fn(event);  // the snapshot keeps the entry, so a listener may end itself
    if (event.stopsImmediately_) break;
  }
}

// An event may be sent again: its target and stop flags are set afresh, while defaultPrevented_
// keeps its value.
void EventDispatcher::dispatchEvent(Event& event) {
  // Keep this object (and the chain) alive while listeners run: one may drop it.
  std::shared_ptr<EventDispatcher> self = weak_from_this().lock();
  event.target_ = this;
  event.stopsPropagation_ = false;
  event.stopsImmediately_ = false;
  std::vector<std::shared_ptr<EventDispatcher>> chain;
  // The path is collected before any listener runs, so moving this object in the tree meanwhile
  // does not change which nodes are visited.
  if (event.bubbles()) bubbleChain(chain);
  invokeListeners(event);
  for (const auto& node : chain) {
    if (event.isPropagationStopped()) break;
    node->invokeListeners(event);
  }
  event.currentTarget_ = nullptr;
}

void EventDispatcher::dispatchEventWith(std::string_view type, bool bubbles, Value data) {
  Event e{std::string(type), bubbles, std::move(data)};
  dispatchEvent(e);
}

}  // namespace platform::base
