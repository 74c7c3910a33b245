/*
 * Separates what a request object carries for the device from its own fields. One function lifts
 * the device values into a struct, the other builds a text key from the remaining fields, so that
 * equal requests of one screen compare equal.
 */
#include "app/net/RequestOptions.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace app {
namespace {

// Keys that sending adds or changes, and the device-only ones: none of them tells requests apart.
constexpr std::array<std::string_view, 10> kNotOfTheRequest = {
    "mod", "act", "uid", "passkey", "picbit", RequestOptions::kEndListKey, RequestOptions::kTimeOutFunKey,
    RequestOptions::kScreenKey, RequestOptions::kAskedByKey, RequestOptions::kNetErrorKey};

// Filters by name first, then by kind: functions, native values, bytes and undefined are left out,
// while a null value still counts.
bool countsForTheRequest(const std::string& key, const RequestOptions::Value& v) {
  if (std::find(kNotOfTheRequest.begin(), kNotOfTheRequest.end(), key) != kNotOfTheRequest.end()) return false;
  return !v.isFunction() && !v.isNative() && !v.isBytes() && !v.isUndefined();
}

}  // namespace

RequestOptions RequestOptions::liftFrom(Value& data, bool namesScreen) {
  RequestOptions options;
  if (!data.isObject()) return options;
  // Taken only when it is a function; a value of another kind is ignored and stays in the object.
  if (const Value endList = data.get(kEndListKey); endList.isFunction()) options.endList = endList;
  if (const Value netError = data.get(kNetErrorKey); netError.isFunction()) options.netError = netError;
  if (data.has(kTimeOutFunKey)) {
    options.timeOutFun = data.get(kTimeOutFunKey);
    data.remove(kTimeOutFunKey);
  }
  if (namesScreen && data.has(kScreenKey)) {
    options.screen = data.get(kScreenKey).toString();
    data.remove(kScreenKey);
  }
  return options;
}

std::string RequestOptions::answerKey(const Value& data) {
  if (!data.isObject()) return {};
  // Without an asker the key is empty, which callers can tell from a real key, as that holds at
  // least the two bars.
  const auto asked = data.get(kAskedByKey).as<AskedBy>();
  if (!asked) return {};
  std::vector<std::pair<std::string, std::string>> fields;
  data.forEach([&fields](const std::string& key, const Value& v) {
    if (!countsForTheRequest(key, v)) return;
    fields.emplace_back(key, v.isObject() || v.isArray() ? v.stringify() : v.toString());
  });
  // Sorting makes the key independent of the order in which fields were set: screen S, event E,
  // page 1 and id 12 give "S|E|id=12&page=1&".
  std::sort(fields.begin(), fields.end());
  std::string out = asked->screen + "|" + asked->eventType + "|";
  for (const auto& [key, text] : fields) out += key + "=" + text + "&";
  return out;
}

}  // namespace app
