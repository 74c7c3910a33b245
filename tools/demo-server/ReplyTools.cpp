#include "ReplyTools.h"

#include <algorithm>
#include <chrono>

namespace demo::reply {

namespace {
constexpr int kMaxPageSize = 100;
}

std::string uidText(const Json& v) {
  if (v.is_number_integer()) return std::to_string(v.get<long long>());
  if (v.is_number()) return std::to_string(static_cast<long long>(v.get<double>()));
  if (v.is_string()) return v.get<std::string>();
  return {};
}

std::string text(const Json& body, const char* key) {
  const auto it = body.find(key);
  if (it == body.end()) return {};
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number()) return uidText(*it);
  return {};
}

std::optional<int> intOf(const Json& body, const char* key) {
  const auto it = body.find(key);
  if (it == body.end()) return std::nullopt;
  if (it->is_number()) return int(it->get<double>());
  if (it->is_string()) {
    try {
      return std::stoi(it->get<std::string>());
    } catch (...) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

Json error(const Json& error) { return Json{{"error", error}}; }

Json refusal(const std::string& msg) { return Json{{"error", {{"msg", msg}}}}; }

void page(Json& reply, const Json& body, int defaultSize) {
  const auto pageNumber = intOf(body, "page");
  if (!pageNumber || !reply.contains("array") || !reply["array"].is_array()) return;
  const int size = std::clamp(intOf(body, "num").value_or(defaultSize), 1, kMaxPageSize);
  const Json& all = reply["array"];
  Json cut = Json::array();
  const long long first = (long long)(std::max(*pageNumber, 1) - 1) * size;
  for (long long i = first; i < (long long)all.size() && i < first + size; ++i) cut.push_back(all[size_t(i)]);
  reply["count"] = all.size();
  reply["array"] = std::move(cut);
}

long long nowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace demo::reply
