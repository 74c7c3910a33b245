/*
 * Fills numbered placeholders in one pass over the text per argument, and tests form input for the
 * space character alone, so tabs and line breaks count as ordinary characters.
 */
#include "app/utils/StringUtil.h"

#include <algorithm>

namespace app {

using platform::runtime::Value;
using platform::runtime::ValueList;

std::string StringUtil::argumentText(const Value& v) {
  if (v.isNullish()) return "null";
  return v.toString();
}

std::string StringUtil::substitute(std::optional<std::string_view> str, const ValueList& args) {
  if (!str || str->empty()) return {};
  const ValueList& values = (args.size() == 1 && args.front().isArray()) ? args.front().items() : args;
  std::string out(*str);
  // Each argument is replaced in turn over the text so far, as the placeholders were filled one by one.
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string placeholder = "{" + std::to_string(i) + "}";
    const std::string text = argumentText(values[i]);
    std::string next;
    std::size_t from = 0;
    // The search resumes past each match in the old text, so an argument 0 holding "{0}" is not
    // expanded again. Later passes do see inserted text: "{0}" with arguments "{1}" and "x" ends
    // as "x".
    for (std::size_t at = out.find(placeholder); at != std::string::npos; at = out.find(placeholder, from)) {
      next.append(out, from, at - from);
      next += text;
      from = at + placeholder.size();
    }
    // A match moves from to 3 or more, so 0 means none was found and out stays.
    if (from == 0) continue;
    next.append(out, from);
    out = std::move(next);
  }
  return out;
}

std::string StringUtil::substitute(std::optional<std::string_view> str, std::initializer_list<Value> args) {
  return substitute(str, ValueList(args));
}

bool StringUtil::checkSpace(std::string_view text) {
  return !text.empty() && text.find(' ') == std::string_view::npos;
}

bool StringUtil::checkSpace2(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c != ' '; });
}

}  // namespace app
