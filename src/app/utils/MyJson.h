#pragma once

#include <string>
#include <string_view>

#include "platform/base/Value.h"

namespace app {

// The one way the client turns JSON text into keyed objects and back, and merges
// one keyed object into another.
class MyJson {
 public:
  using Value = platform::runtime::Value;

  // Values without a JSON form (functions, shared C++ objects, undefined) are left
  // out of objects; a value that holds itself throws std::runtime_error.
  static std::string stringify(const Value& o);
  // Malformed text throws std::runtime_error to the caller. `strict` has no effect;
  // it stays for the callers that pass it.
  static Value parse(std::string_view s, bool strict = true);
  // Copies every key of `json` into `o`, overwriting keys `o` has, and returns `o`
  // itself (the same object, not a copy). A key whose value is undefined is copied
  // as undefined. With `json` null or undefined, or `o` not an object, `o` comes back
  // unchanged.
  static Value concatJson(Value o, const Value& json);
};

}  // namespace app
