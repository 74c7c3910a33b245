#pragma once

#include <set>
#include <string>

#include "platform/controls/ListCollection.h"

namespace app {

// The ticked records of a page, by record id (a favourite record, a friend's user id).
class TickedIds {
 public:
  bool has(int id) const { return ids_.count(id) != 0; }
  void set(int id, bool ticked) {
    if (ticked)
      ids_.insert(id);
    else
      ids_.erase(id);
  }
  void clear() { ids_.clear(); }
  bool empty() const { return ids_.empty(); }

  // The ids of the ticked records among `rows`, in the rows' order, joined by "," with no
  // blanks; empty when none of them is ticked. `idOf` gives a record's id (0: none).
  template <class IdOf>
  std::string joinedIn(const platform::controls::ListCollection* rows, IdOf idOf) const {
    std::string out;
    if (!rows) return out;
    for (int i = 0; i < rows->length(); ++i) {
      const int id = idOf(rows->getItemAt(i));
      if (id == 0 || !has(id)) continue;
      if (!out.empty()) out += ',';
      out += std::to_string(id);
    }
    return out;
  }

 private:
  std::set<int> ids_;
};

// Every record id of `rows`, in order, joined by ","; `idOf` gives a record's id (0: none).
template <class IdOf>
std::string allIdsIn(const platform::controls::ListCollection* rows, IdOf idOf) {
  std::string out;
  if (!rows) return out;
  for (int i = 0; i < rows->length(); ++i) {
    const int id = idOf(rows->getItemAt(i));
    if (id == 0) continue;
    if (!out.empty()) out += ',';
    out += std::to_string(id);
  }
  return out;
}

}  // namespace app
