#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Value.h"

namespace app {

// Numbered-placeholder substitution ("{0}次阅读") and blank checks of form input.
class StringUtil {
 public:
  // Every "{i}" becomes the text of argument i, i counted from 0; placeholders
  // without an argument stay. A single array argument stands for its items.
  // Arguments are copied literally ("$1" stays "$1"). No text gives the empty text.
  static std::string substitute(std::optional<std::string_view> str, const platform::runtime::ValueList& args);
  static std::string substitute(std::optional<std::string_view> str, std::initializer_list<platform::runtime::Value> args);

  // True when the text is not empty and holds no blank.
  static bool checkSpace(std::string_view text);
  // True when the text holds at least one character that is not a blank.
  static bool checkSpace2(std::string_view text);

  // An argument's text: numbers in shortest decimal form, "true"/"false", and "null"
  // for an empty value (null or undefined).
  static std::string argumentText(const platform::runtime::Value& v);
};

}  // namespace app
