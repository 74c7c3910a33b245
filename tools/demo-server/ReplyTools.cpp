/*
 * Helpers for reading loosely typed request bodies and shaping replies. Numbers may arrive as JSON
 * numbers or as strings, so the readers accept both, and page() relies on intOf for its paging
 * fields. Uploaded data can go through decodeBase64 and then pictureExtension, which judges the
 * decoded bytes. None of them keeps state between calls.
 */
#include "ReplyTools.h"

#include <algorithm>
#include <chrono>

namespace demo::reply {

namespace {
constexpr int kMaxPageSize = 100;
}

// Gives a number and its string form the same text: 12, 12.0 and "12" all yield "12". Other types
// yield an empty string.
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
      // stoi takes leading digits, so "12abc" gives 12; it throws when there are none or the value
      // exceeds int.
      return std::stoi(it->get<std::string>());
    } catch (...) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

Json error(const Json& error) { return Json{{"error", error}}; }

Json refusal(const std::string& msg) { return Json{{"error", {{"msg", msg}}}}; }

// Cuts "array" to one page, leaving the reply untouched when the body has no readable page number.
// With 25 records, page 2 and num 10, indices 10 to 19 remain and "count" is 25; page 4 gives an
// empty array.
void page(Json& reply, const Json& body, int defaultSize) {
  const auto pageNumber = intOf(body, "page");
  if (!pageNumber || !reply.contains("array") || !reply["array"].is_array()) return;
  const int size = std::clamp(intOf(body, "num").value_or(defaultSize), 1, kMaxPageSize);
  const Json& all = reply["array"];
  Json cut = Json::array();
  const long long first = (long long)(std::max(*pageNumber, 1) - 1) * size;
  for (long long i = first; i < (long long)all.size() && i < first + size; ++i) cut.push_back(all[size_t(i)]);
  // The full size has to be read before the cut replaces the array that `all` refers to.
  reply["count"] = all.size();
  reply["array"] = std::move(cut);
}

long long nowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Strict Base64 (padding optional, line breaks allowed); nothing for any other character.
std::optional<std::string> decodeBase64(const std::string& in) {
  const auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  std::string out;
  out.reserve(in.size() * 3 / 4);
  unsigned buffer = 0;
  int bits = 0;
  std::size_t padding = 0;
  for (const char c : in) {
    if (c == '\r' || c == '\n') continue;
    if (c == '=') {
      ++padding;
      continue;
    }
    const int v = value(c);
    if (v < 0 || padding > 0) return std::nullopt;
    buffer = (buffer << 6) | unsigned(v);
    bits += 6;
    // At most one byte is ready per character, as no more than 6 bits wait beforehand. Older bits
    // left in buffer are masked off.
    if (bits >= 8) {
      bits -= 8;
      out += char((buffer >> bits) & 0xFF);
    }
  }
  // A lone last character leaves 6 bits, too few for a byte, and is refused. "TQ==" leaves 4 spare
  // bits and "TWE=" leaves 2, which are dropped.
  if (padding > 2 || bits >= 6) return std::nullopt;
  return out;
}

// The picture's own kind by its first bytes: the club takes JPEG and PNG.
std::optional<std::string> pictureExtension(const std::string& bytes) {
  // The casts matter where char is signed, as 0xFF would then read as -1.
  if (bytes.size() > 3 && (unsigned char)bytes[0] == 0xFF && (unsigned char)bytes[1] == 0xD8) return ".jpg";
  if (bytes.size() > 8 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) return ".png";
  return std::nullopt;
}

}  // namespace demo::reply
