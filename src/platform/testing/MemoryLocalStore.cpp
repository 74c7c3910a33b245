/*
 * Keeps store entries in a map keyed by store, uid, module and key. Reads look one entry up by its
 * whole key; every removal, from a single entry to a whole store, goes through erasePrefix with a
 * longer or shorter prefix. Changes check failWrites before they touch the map.
 */
#include "platform/testing/MemoryLocalStore.h"

#include <algorithm>
#include <array>

namespace platform::testing {
namespace {

constexpr std::string_view kDiskFull = "disk full";

}  // namespace

std::size_t MemoryLocalStore::size(std::string_view store) const {
  if (store.empty()) return entries_.size();
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [&](const auto& e) { return std::get<0>(e.first) == store; }));
}

std::optional<std::string> MemoryLocalStore::readText(const runtime::LocalStoreAddress& at) {
  const auto it = entries_.find(Key(at.store, at.uid, at.module, at.key));
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

bool MemoryLocalStore::writeText(const runtime::LocalStoreAddress& at, const std::string& json) {
  if (failWrites) return fail(std::string(kDiskFull));
  entries_[Key(at.store, at.uid, at.module, at.key)] = json;
  return true;
}

bool MemoryLocalStore::remove(const runtime::LocalStoreAddress& at) {
  return erasePrefix({at.store, at.uid, at.module, at.key});
}

bool MemoryLocalStore::removeUid(std::string_view store, std::string_view uid) { return erasePrefix({store, uid}); }

bool MemoryLocalStore::removeModule(std::string_view store, std::string_view uid, std::string_view module) {
  return erasePrefix({store, uid, module});
}

bool MemoryLocalStore::clear(std::string_view store) { return erasePrefix({store}); }

// Takes up to four parts, as the key has four and the index isn't checked. Parts match whole, so
// uid 4 leaves uid 42 alone. Removing what isn't there still returns true.
bool MemoryLocalStore::erasePrefix(std::initializer_list<std::string_view> prefix) {
  if (failWrites) return fail(std::string(kDiskFull));
  std::erase_if(entries_, [&](const auto& e) {
    // Pointers spare a copy of the strings for each entry.
    const std::array<const std::string*, 4> parts = {&std::get<0>(e.first), &std::get<1>(e.first),
                                                     &std::get<2>(e.first), &std::get<3>(e.first)};
    std::size_t i = 0;
    for (const std::string_view p : prefix) {
      if (*parts[i++] != p) return false;
    }
    return true;
  });
  return true;
}

}  // namespace platform::testing
