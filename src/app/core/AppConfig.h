#pragma once

#include <string_view>

namespace app {

// Where the whole data store is saved in the local store: store, first-level
// key, second-level key, and the entry's key.
struct AppConfig {
  static constexpr std::string_view POINT = "POINT";
  static constexpr std::string_view UID = "UID";
  static constexpr std::string_view MODULE = "MODULE";
  static constexpr std::string_view LOGIN = "LOGIN";
};

}  // namespace app
