#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/base/Value.h"

namespace app {

// Value objects by their id, as a list translation fills it (a later item with the
// same id replaces the earlier one; nothing is ever removed by a translation). Ids
// are keyed by their text form, so the number 12 and the text "12" are one key.
template <class T>
class VoDictionary {
 public:
  using Value = platform::runtime::Value;

  void put(const Value& id, std::shared_ptr<T> item) { items_[id.toString()] = std::move(item); }
  std::shared_ptr<T> get(const Value& id) const {
    auto it = items_.find(id.toString());
    return it == items_.end() ? nullptr : it->second;
  }
  bool contains(const Value& id) const { return items_.count(id.toString()) != 0; }
  bool remove(const Value& id) { return items_.erase(id.toString()) != 0; }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  void clear() { items_.clear(); }

 private:
  std::unordered_map<std::string, std::shared_ptr<T>> items_;
};

}  // namespace app
