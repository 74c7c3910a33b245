#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/base/Value.h"

namespace app {

// A value object with an identity: it answers `id`, either as a computed getter
// (`id()`, e.g. CarSimpleVO's carid) or as a field of its own named `id` (DistrictVO).
// Lists of such objects can be indexed by id (VoDictionary); the id may be a number,
// a text or absent.
template <class T>
concept IHashData = requires(const T& t) { t.id; } || requires(const T& t) { t.id(); };

namespace detail {
inline platform::runtime::Value idToValue(const platform::runtime::Value& v) { return v; }
inline platform::runtime::Value idToValue(std::int32_t v) { return platform::runtime::Value(v); }
inline platform::runtime::Value idToValue(double v) { return platform::runtime::Value(v); }
inline platform::runtime::Value idToValue(const std::string& v) { return platform::runtime::Value(v); }
inline platform::runtime::Value idToValue(const std::optional<std::string>& v) {
  return v ? platform::runtime::Value(*v) : platform::runtime::Value(nullptr);
}
}  // namespace detail

// The id of an IHashData object as a dynamic value.
template <IHashData T>
platform::runtime::Value hashIdOf(const T& t) {
  if constexpr (requires { t.id; })
    return detail::idToValue(t.id);
  else
    return detail::idToValue(t.id());
}

}  // namespace app
