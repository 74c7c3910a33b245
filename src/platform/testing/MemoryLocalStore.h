#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/runtime/LocalStore.h"

namespace platform::testing {

// The local store kept in memory for tests: the same JSON round trip as the device's
// store, and a switch that makes every change fail as on a full disk.
class MemoryLocalStore final : public runtime::LocalStore {
 public:
  // While set, changes fail with "disk full" and leave the contents as they were.
  bool failWrites = false;

  // How many entries the store `store` holds (all stores when empty).
  std::size_t size(std::string_view store = {}) const;

  bool remove(const runtime::LocalStoreAddress& at) override;
  bool removeUid(std::string_view store, std::string_view uid) override;
  bool removeModule(std::string_view store, std::string_view uid, std::string_view module) override;
  bool clear(std::string_view store) override;

 protected:
  std::optional<std::string> readText(const runtime::LocalStoreAddress& at) override;
  bool writeText(const runtime::LocalStoreAddress& at, const std::string& json) override;

 private:
  using Key = std::tuple<std::string, std::string, std::string, std::string>;
  // Removes the entries whose leading parts equal `prefix` (store, then uid, then module).
  bool erasePrefix(std::initializer_list<std::string_view> prefix);

  std::map<Key, std::string> entries_;
};

}  // namespace platform::testing
