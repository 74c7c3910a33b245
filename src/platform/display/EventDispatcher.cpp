/*
 * Stores listeners in one list per event type, ordered by priority, and runs them for an event.
 * Adding goes through insert and removing through erase, and these two call listenersChanged when
 * a type gets its first listener or loses its last. dispatchEvent sets up the event, runs this
 * object's listeners and then, for a bubbling event, those of the chain from bubbleChain. Entries
 * are shared and flagged on removal, so listeners may add or remove others during a dispatch.
 */
#include "platform/display/EventDispatcher.h"

#include <algorithm>

namespace platform::display {

// One counter serves all dispatchers, so an id is not repeated between objects.
ListenerId EventDispatcher::nextId_ = 1;

EventDispatcher::~EventDispatcher() = default;

EventDispatcher::TypeList* EventDispatcher::listFor(std::string_view type) {
  for (auto& l : listeners_)
    if (l.type == type) return &l;
  return nullptr;
}

const EventDispatcher::TypeList* EventDispatcher::listFor(std::string_view type) const {
  for (const auto& l : listeners_)
    if (l.type == type) return &l;
  return nullptr;
}

ListenerId EventDispatcher::insert(std::string_view type, const Key& key, Listener fn, int priority) {
  TypeList* list = listFor(type);
  // Taken before the insert. A list stays in place after its last listener goes, so an empty one
  // counts as first too.
  const bool first = list == nullptr || list->entries.empty();
  if (!list) {
    listeners_.push_back(TypeList{std::string(type), {}});
    list = &listeners_.back();
  }
  auto entry = std::make_shared<Entry>(Entry{nextId_++, key, priority, std::move(fn)});
  // Stable by priority: after every listener of the same or a higher priority.
  auto pos = std::find_if(list->entries.begin(), list->entries.end(),
                          [priority](const auto& e) { return e->priority < priority; });
  // Read now, because the entry is moved away on the next line.
  const ListenerId id = entry->id;
  list->entries.insert(pos, std::move(entry));
  // Comes after the insert, so that hasEventListener already answers true inside the hook, as
  // syncEnterFrame needs.
  if (first) listenersChanged(type);
  return id;
}

ListenerId EventDispatcher::addEventListener(std::string_view type, Listener fn, int priority) {
  return insert(type, Key{}, std::move(fn), priority);
}

void EventDispatcher::addKeyed(std::string_view type, const Key& key, Listener fn, int priority) {
  // Adding the same key again changes nothing: the first function and its priority stay.
  if (findKeyed(type, key)) return;
  insert(type, key, std::move(fn), priority);
}

bool EventDispatcher::findKeyed(std::string_view type, const Key& key) const {
  const TypeList* list = listFor(type);
  if (!list) return false;
  // A key without an owner matches nothing, so such listeners are not found as keyed ones.
  return std::any_of(list->entries.begin(), list->entries.end(),
                     [&](const auto& e) { return e->key.owner && e->key == key; });
}

void EventDispatcher::erase(TypeList& list, const std::function<bool(const Entry&)>& match) {
  const bool had = !list.entries.empty();
  std::erase_if(list.entries, [&](const auto& e) {
    if (!match(*e)) return false;
    e->removed = true;  // a dispatch in progress skips it
    return true;
  });
  // Reports only the step from some listeners to none, and after the removal, so the hook sees the
  // type as having no listener.
  if (had && list.entries.empty()) listenersChanged(list.type);
}

void EventDispatcher::removeKeyed(std::string_view type, const Key& key) {
  if (TypeList* list = listFor(type)) erase(*list, [&](const Entry& e) { return e.key.owner && e.key == key; });
}

void EventDispatcher::removeEventListener(std::string_view type, ListenerId id) {
  if (TypeList* list = listFor(type)) erase(*list, [id](const Entry& e) { return e.id == id; });
}

void EventDispatcher::removeEventListener(ListenerId id) {
  for (auto& list : listeners_) erase(list, [id](const Entry& e) { return e.id == id; });
}

void EventDispatcher::removeEventListeners(std::string_view type) {
  // An empty type clears the listeners of all types.
  for (auto& list : listeners_)
    if (type.empty() || list.type == type) erase(list, [](const Entry&) { return true; });
}

void EventDispatcher::removeListenersOf(const void* owner) {
  for (auto& list : listeners_) erase(list, [owner](const Entry& e) { return e.key.owner == owner; });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
  const TypeList* list = listFor(type);
  return list && !list->entries.empty();
}

void EventDispatcher::invokeListeners(Event& event) {
  TypeList* list = listFor(event.type());
  if (!list || list->entries.empty()) return;
  event.currentTarget_ = this;
  // A snapshot, so that listeners added now wait for the next dispatch.
  const auto snapshot = list->entries;
  for (const auto& entry : snapshot) {
    // The snapshot still holds entries removed by an earlier listener of this same run.
    if (entry->removed) continue;
    entry->fn(event);
    // Ends the run for this object's remaining listeners, even those of the same priority.
    if (event.stopsImmediately_) break;
  }
}

void EventDispatcher::dispatchEvent(Event& event) {
  // Keep this object (and the chain) alive while listeners run: one may drop it.
  std::shared_ptr<EventDispatcher> self = weak_from_this().lock();
  event.target_ = this;
  // Cleared so that one event can be sent again, as broadcastEvent does for each descendant; a
  // stop by one target does not reach the next.
  event.stopsPropagation_ = false;
  event.stopsImmediately_ = false;
  std::vector<std::shared_ptr<EventDispatcher>> chain;
  // The path is fixed before any listener runs, so the event climbs the old ancestors even if a
  // listener moves the target.
  if (event.bubbles()) bubbleChain(chain);
  invokeListeners(event);
  for (const auto& node : chain) {
    if (event.isPropagationStopped()) break;
    node->invokeListeners(event);
  }
  // Only currentTarget_ is reset; target_ still names this object after the dispatch.
  event.currentTarget_ = nullptr;
}

void EventDispatcher::dispatchEventWith(std::string_view type, bool bubbles, runtime::Value data) {
  Event e{std::string(type), bubbles, std::move(data)};
  dispatchEvent(e);
}

}  // namespace platform::display
