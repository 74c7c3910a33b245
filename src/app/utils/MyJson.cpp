/*
 * Passes JSON work straight to Value and merges objects one level deep: a nested object is
 * replaced whole, not merged into.
 */
#include "app/utils/MyJson.h"

namespace app {

std::string MyJson::stringify(const Value& o) { return o.stringify(); }

MyJson::Value MyJson::parse(std::string_view s, bool /*strict*/) { return Value::parse(s); }

MyJson::Value MyJson::concatJson(Value o, const Value& json) {
  if (!o.isObject() || !json.isObject()) return o;
  json.forEach([&](const std::string& key, const Value& v) { o.set(key, v); });
  return o;
}

}  // namespace app
