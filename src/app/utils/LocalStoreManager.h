#pragma once

#include <string>
#include <string_view>

#include "platform/base/Value.h"

namespace app {

// Values kept on the device from one run to the next, in named stores (`server`)
// addressed by uid, module and key. Objects are kept as their JSON form and read back
// as plain objects. Every operation is static and opens the runtime's local store anew.
class LocalStoreManager {
 public:
  using Value = platform::runtime::Value;

  // Store names may not hold a ":"; the first one becomes "_".
  static constexpr std::string_view CODE = ":";
  static constexpr std::string_view REPLACE_CODE = "_";

  LocalStoreManager() = delete;

  // Stores `value` and writes it to disk; false when it did not get there.
  static bool write(std::string_view server, std::string_view uid, std::string_view module, std::string_view key,
                    const Value& value);
  // The stored value, or null when anything on the way is missing or unreadable.
  static Value read(std::string_view server, std::string_view uid, std::string_view module, std::string_view key);
  // Deletes the key when its value is true-like. True only for a flush left pending,
  // which never happens here, so false in every case.
  static bool remove(std::string_view server, std::string_view uid, std::string_view module, std::string_view key);
  // Empties the whole store; false when that failed.
  static bool clearServer(std::string_view server);
  // Delete everything under a uid, or under a module of a uid; false in every case, as remove.
  static bool clearUid(std::string_view server, std::string_view uid);
  static bool clearModule(std::string_view server, std::string_view uid, std::string_view module);

  // The store name with its first CODE replaced by REPLACE_CODE.
  static std::string storeName(std::string_view server);
};

}  // namespace app
