/*
 * Edits an ordered list of values and reports each edit once it has been made. The mutators change
 * items_ first and then go through announce(), so a handler that reads the collection already sees
 * the new state. Calls that remove, replace or update by index check it first; outside the range
 * they leave a diagnostics line and send no event. Adding and removing by item, or by page, is
 * built on the indexed calls and so announces in the same way.
 */
#include "platform/controls/ListCollection.h"

#include <string>

#include "platform/runtime/Diagnostics.h"

namespace platform::controls {

std::shared_ptr<ListCollection> ListCollection::fromArray(const runtime::Value& array) {
  return std::make_shared<ListCollection>(array.isArray() ? array.items() : runtime::ValueList{});
}

runtime::Value ListCollection::getItemAt(int index) const {
  if (index < 0 || index >= length()) return {};
  return items_[index];
}

int ListCollection::indexOf(const runtime::Value& item) const {
  // The first match wins, so for the items 5, 7, 5 removeItem(5) takes out index 0 and leaves the
  // later 5 in place.
  for (int i = 0; i < length(); ++i)
    if (items_[i].strictEquals(item)) return i;
  return -1;
}

bool ListCollection::inRange(int index, std::string_view what) const {
  if (index >= 0 && index < length()) return true;
  runtime::writeDiagnostic("ListCollection: " + std::string(what) + " at " + std::to_string(index) +
                           " is outside 0.." + std::to_string(length() - 1));
  return false;
}

void ListCollection::announce(std::string_view type, runtime::Value data) {
  dispatchEventWith(type, false, std::move(data));
  dispatchEventWith(display::Event::CHANGE);
}

void ListCollection::addItem(runtime::Value item) { addItemAt(std::move(item), length()); }

void ListCollection::addItemAt(runtime::Value item, int index) {
  if (index < 0) {
    runtime::writeDiagnostic("ListCollection: addItemAt refused the negative index " + std::to_string(index));
    return;
  }
  if (index > length()) {
    runtime::writeDiagnostic("ListCollection: addItemAt " + std::to_string(index) + " appends at " +
                             std::to_string(length()));
    // The index is corrected before the insert, so the event carries the real position: index 10
    // in a list of 3 is announced as 3.
    index = length();
  }
  items_.insert(items_.begin() + index, std::move(item));
  announce(ADD_ITEM, index);
}

void ListCollection::addAll(const runtime::ValueList& items) {
  // A copy first: the page may be this collection's own list.
  const runtime::ValueList page = items;
  for (const auto& item : page) addItem(item);
}

runtime::Value ListCollection::removeItemAt(int index) {
  if (!inRange(index, "removeItemAt")) return {};
  // Moved out before the erase so the caller still gets it. By the time the event goes out, the
  // announced index belongs to the item that followed.
  runtime::Value removed = std::move(items_[index]);
  items_.erase(items_.begin() + index);
  announce(REMOVE_ITEM, index);
  return removed;
}

int ListCollection::removeItem(const runtime::Value& item) {
  const int index = indexOf(item);
  if (index >= 0) removeItemAt(index);
  return index;
}

void ListCollection::removeAll() {
  // Emptying an empty collection stays silent, whereas setItems() announces a reset even when
  // nothing differs.
  if (items_.empty()) return;
  items_.clear();
  announce(RESET);
}

void ListCollection::setItemAt(runtime::Value item, int index) {
  if (!inRange(index, "setItemAt")) return;
  items_[index] = std::move(item);
  announce(REPLACE_ITEM, index);
}

void ListCollection::updateItemAt(int index) {
  if (!inRange(index, "updateItemAt")) return;
  announce(UPDATE_ITEM, index);
}

void ListCollection::setItems(runtime::ValueList items) {
  items_ = std::move(items);
  announce(RESET);
}

}  // namespace platform::controls
