#pragma once

#include <memory>
#include <string_view>

#include "platform/base/EventDispatcher.h"
#include "platform/base/Value.h"

namespace platform::controls {

namespace display = platform::display;
namespace runtime = platform::runtime;

// The items a list shows, in order. Every change announces itself with its own
// event (data: the index concerned; none for a reset), followed by "change".
// Identity follows the value rules: an object or array item is found by
// reference, a number or text by value. A list without a collection (null)
// shows nothing at all; an empty collection is data that has no rows, and the
// two differ for the app (an empty collection shows its "no records" label).
class ListCollection : public display::EventDispatcher {
 public:
  static constexpr std::string_view RESET = "reset";
  static constexpr std::string_view ADD_ITEM = "addItem";
  static constexpr std::string_view REMOVE_ITEM = "removeItem";
  static constexpr std::string_view REPLACE_ITEM = "replaceItem";
  static constexpr std::string_view UPDATE_ITEM = "updateItem";

  ListCollection() = default;
  explicit ListCollection(runtime::ValueList items) : items_(std::move(items)) {}
  // The items of an array value; any other value gives an empty collection.
  static std::shared_ptr<ListCollection> fromArray(const runtime::Value& array);

  int length() const { return int(items_.size()); }
  bool isEmpty() const { return items_.empty(); }
  // Undefined outside 0..length-1.
  runtime::Value getItemAt(int index) const;
  int indexOf(const runtime::Value& item) const;  // -1 when absent
  bool contains(const runtime::Value& item) const { return indexOf(item) >= 0; }
  const runtime::ValueList& items() const { return items_; }

  void addItem(runtime::Value item);
  // An index past the end appends (and is reported); a negative one is refused.
  void addItemAt(runtime::Value item, int index);
  // Appends a page of items, one "addItem" each.
  void addAll(const runtime::ValueList& items);
  void addAll(const ListCollection& other) { addAll(other.items()); }
  // Returns the removed item, or undefined (and a diagnostics line) out of range.
  runtime::Value removeItemAt(int index);
  // Returns the index the item had, or -1.
  int removeItem(const runtime::Value& item);
  void removeAll();
  // Replaces the item at an index.
  void setItemAt(runtime::Value item, int index);
  // Says that the fields of the item at an index changed (its row shows it again).
  void updateItemAt(int index);
  // Replaces every item at once.
  void setItems(runtime::ValueList items);

  std::string className() const override { return "ListCollection"; }

 private:
  bool inRange(int index, std::string_view what) const;
  void announce(std::string_view type, runtime::Value data = {});

  runtime::ValueList items_;
};

}  // namespace platform::controls
