/*
 * Implements a dynamically typed value held in one variant, with objects, arrays, functions, bytes
 * and texts behind shared pointers. Copying a Value therefore shares its container, and a change
 * made through one copy shows in the others; clone gives separate objects and arrays. Accessors
 * used on the wrong type do nothing or return an empty, zero or default result instead of
 * throwing. The recursive walkers in Access turn values into text, JSON text or library trees and
 * back under a common depth limit. They differ on a value that holds itself: the JSON writers
 * throw, the array join leaves it out and clone reproduces the loop.
 */
#include "platform/base/Value.h"

#include "platform/base/Utf16.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace platform::base {

// Keyed entries in insertion order. Small objects are searched by a plain scan,
// which beats hashing for the dozen keys a reply record has; from kIndexFrom
// entries on, an open-addressing table of positions keeps lookups constant.
struct Value::ObjectData {
  struct Entry {
    std::string key;
    Value value;
  };
  static constexpr std::size_t kIndexFrom = 16;
  static constexpr std::size_t npos = std::numeric_limits<std::size_t>::max();

  // This order is what keys, forEach and the writers give. Setting an existing key keeps its
  // place, while removing a key and setting it again moves it to the end.
  std::vector<Entry> entries;
  // Empty while the plain scan is in use. Otherwise the size is a power of two, because the
  // lookups mask hashes with size - 1 instead of dividing.
  std::vector<std::uint32_t> slots;  // position + 1 of an entry, 0 for a free slot

  // Returns a position in entries, or npos. A position holds only until the next remove, which
  // shifts the entries behind it.
  std::size_t find(std::string_view key) const {
    if (slots.empty()) {
      for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].key == key) return i;
      }
      return npos;
    }
    const std::size_t mask = slots.size() - 1;
    // Linear probing that wraps at the end of the table. It stops because set keeps at least half
    // the slots free, so a missing key always runs into a 0.
    for (std::size_t s = std::hash<std::string_view>{}(key) & mask;; s = (s + 1) & mask) {
      const std::uint32_t slot = slots[s];
      if (slot == 0) return npos;
      // Different keys can land on neighbouring slots, so the key itself has to be compared before
      // the slot counts as a hit.
      if (entries[slot - 1].key == key) return slot - 1;
    }
  }

  void set(std::string_view key, Value v) {
    // Replacing a value leaves positions unchanged, so the index needs no update.
    if (const std::size_t at = find(key); at != npos) {
      entries[at].value = std::move(v);
      return;
    }
    entries.push_back(Entry{std::string(key), std::move(v)});
    if (entries.size() < kIndexFrom) return;
    // The 16th entry finds no table and builds one of 64 slots. Entries 17 to 32 are placed
    // singly, and the 33rd needs 66 slots, so the table is rebuilt with 256.
    if (slots.size() < entries.size() * 2) {
      rebuildIndex();
    } else {
      placeInIndex(entries.size() - 1);
    }
  }

  bool remove(std::string_view key) {
    const std::size_t at = find(key);
    if (at == npos) return false;
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
    // The erase moved all later entries down by one, which makes their stored positions stale. The
    // rebuild also drops the table when fewer than 16 entries remain, so that find goes back to
    // scanning.
    if (!slots.empty()) rebuildIndex();
    return true;
  }

  // The entry's key must not be in the table yet and a slot must be free, since the search for a
  // free slot has no other end.
  void placeInIndex(std::size_t position) {
    const std::size_t mask = slots.size() - 1;
    std::size_t s = std::hash<std::string_view>{}(entries[position].key) & mask;
    while (slots[s] != 0) s = (s + 1) & mask;
    slots[s] = static_cast<std::uint32_t>(position + 1);
  }

  void rebuildIndex() {
    slots.clear();
    // Leaving slots empty here is what switches find to the plain scan.
    if (entries.size() < kIndexFrom) return;
    std::size_t size = 32;
    while (size < entries.size() * 4) size *= 2;  // load at most 1/4 after a rebuild, 1/2 before the next
    slots.assign(size, 0);
    for (std::size_t i = 0; i < entries.size(); ++i) placeInIndex(i);
  }
};

// The list is boxed in a struct of its own so that copies of an array Value point to the same
// items, and a push through one is seen by all.
struct Value::ArrayData {
  ValueList items;
};

struct Value::FunctionData {
  Function fn;
};

struct Value::BytesData {
  Bytes data;
};

namespace {

// Accessors that return a reference need something to refer to when the type is wrong. A static
// object outlives any caller, where a local one would dangle; the same holds for the empty list
// and the empty bytes below.
const std::string& emptyString() {
  static const std::string empty;
  return empty;
}

const ValueList& emptyList() {
  static const ValueList empty;
  return empty;
}

const Bytes& emptyBytes() {
  static const Bytes empty;
  return empty;
}

// Values nest at most this deep in JSON text and in the writers, so that a hostile
// reply cannot exhaust the stack (reading, writing or freeing it).
constexpr std::size_t kMaxDepth = 1000;

// --- Numbers and texts ---------------------------------------------------------

// The length of the white-space or line-terminator character at the start of `s`
// (ECMAScript's StrWhiteSpaceChar), or 0.
std::size_t leadingSpace(std::string_view s) {
  if (s.empty()) return 0;
  const auto c = static_cast<unsigned char>(s[0]);
  // The range 0x09 to 0x0D takes in tab, line feed, vertical tab, form feed and carriage return.
  if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return 1;
  if (c == 0xC2 && s.size() >= 2 && static_cast<unsigned char>(s[1]) == 0xA0) return 2;  // U+00A0
  // The remaining characters are three bytes long in UTF-8, so this check also keeps the reads of
  // s[1] and s[2] inside the text.
  if (s.size() < 3) return 0;
  const auto c1 = static_cast<unsigned char>(s[1]);
  const auto c2 = static_cast<unsigned char>(s[2]);
  if (c == 0xEF && c1 == 0xBB && c2 == 0xBF) return 3;  // U+FEFF
  if (c == 0xE1 && c1 == 0x9A && c2 == 0x80) return 3;  // U+1680
  if (c == 0xE3 && c1 == 0x80 && c2 == 0x80) return 3;  // U+3000
  // These are U+2000 to U+200A, the line and paragraph separators U+2028 and U+2029, and U+202F.
  if (c == 0xE2 && c1 == 0x80 && (c2 <= 0x8A || c2 == 0xA8 || c2 == 0xA9 || c2 == 0xAF)) return 3;
  if (c == 0xE2 && c1 == 0x81 && c2 == 0x9F) return 3;  // U+205F
  return 0;
}

// The same for the character that ends `s`.
std::size_t trailingSpace(std::string_view s) {
  for (std::size_t len = 1; len <= 3 && len <= s.size(); ++len) {
    // The match must fill the whole tail. For " a" the two-byte tail starts with a space of length
    // 1, which is not 2, so the letter is not cut off.
    if (leadingSpace(s.substr(s.size() - len)) == len) return len;
  }
  return 0;
}

// Returns a view into the caller's text, so it must not outlive that text. A text of nothing but
// white space comes back empty.
std::string_view trimSpace(std::string_view s) {
  while (std::size_t n = leadingSpace(s)) s.remove_prefix(n);
  while (std::size_t n = trailingSpace(s)) s.remove_suffix(n);
  return s;
}

// Gives 0 to 15, or -1 for a character that is no hex digit.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads an unsigned StrDecimalLiteral without "Infinity"; NaN when the text is not one.
double parseDecimal(std::string_view s) {
  // The form is checked by hand before from_chars runs, because from_chars also accepts words such
  // as "inf" and "nan" and stops quietly at the first character that does not fit. The caller has
  // taken off one sign, so a second one, as in "+-5", finds no digit and gives NaN.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::size_t i = 0;
  std::size_t digits = 0;
  while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  const std::size_t intDigits = digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  }
  // Digits on either side of the point are enough, so "5." and ".5" pass while "." alone does not.
  if (digits == 0) return nan;
  const std::size_t mantissaEnd = i;
  long long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::size_t expStart = i;
    while (i < s.size() && isDigit(s[i])) {
      // The exponent stops growing once it reaches 100000, so it stays at or below 999999 and
      // cannot overflow. Further digits are still consumed, which keeps the syntax check complete.
      if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
      ++i;
    }
    // An exponent mark without digits, as in "1e" or "1e+", makes the whole text invalid.
    if (i == expStart) return nan;
    if (negative) exponent = -exponent;
  }
  if (i != s.size()) return nan;

  double value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  if (ec == std::errc() && end == s.data() + s.size()) return value;
  if (ec != std::errc::result_out_of_range) return nan;
  // Out of range: the power of ten of the first significant digit tells overflow from underflow.
  long long power = 0;
  // In "0.001e400" the first significant digit is at index 4 and there is one integer digit, so
  // the power is -3 and the sum 397 means overflow. In "12e400" the power is 1.
  std::size_t first = 0;
  while (first < mantissaEnd && (s[first] == '0' || s[first] == '.')) ++first;
  // A mantissa of zeros is 0 whatever its exponent.
  if (first == mantissaEnd) return 0;
  power = first < intDigits ? static_cast<long long>(intDigits - first) - 1
                            : -static_cast<long long>(first - intDigits);
  // The sign of the sum is enough here, since results near 1 are in range and were returned above.
  return power + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

// --- Loops over nested values ----------------------------------------------------

// The containers being visited now, to stop at a value that holds itself.
class VisitGuard {
 public:
  // Both checks come before the push. If one throws, the destructor does not run, so the path
  // still matches the guards that exist. Only containers on the way down are compared, so one
  // container held twice side by side is allowed and is written twice.
  VisitGuard(std::vector<const void*>& path, const void* node, const char* what) : path_(path) {
    if (path_.size() >= kMaxDepth) throw std::runtime_error(std::string(what) + ": values nest too deep");
    for (const void* p : path_) {
      if (p == node) throw std::runtime_error(std::string(what) + ": a value holds itself");
    }
    path_.push_back(node);
  }
  // Guards live in nested calls and end in reverse order, so the last element is this guard's own
  // node.
  ~VisitGuard() { path_.pop_back(); }
  VisitGuard(const VisitGuard&) = delete;
  VisitGuard& operator=(const VisitGuard&) = delete;

 private:
  // Owned by the function that started the walk and shared by the guards of that walk.
  std::vector<const void*>& path_;
};

// --- JSON writing ----------------------------------------------------------------

// The length of the valid multi-byte UTF-8 sequence at s[i], or 0 when the bytes there are not one.
std::size_t utf8SequenceLength(std::string_view s, std::size_t i) {
  std::size_t len = 1;
  // An invalid sequence decodes to -1, which is below 0x80 and so gives 0, as a plain ASCII byte
  // does.
  return Utf16::decodeUtf8At(s, i, len) >= 0x80 ? len : 0;
}

// Bytes that need no change are not copied singly: they collect in a run that is appended in one
// piece when a byte must be replaced. For a"b the quote at index 1 flushes "a", the escape is
// added, and the next run starts at 2.
void appendQuoted(std::string_view s, std::string& out) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  std::size_t run = 0;  // start of the bytes copied as they are
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
      ++i;
      continue;
    }
    if (c >= 0x80) {
      // A valid sequence stays in the run unescaped. An invalid byte falls through to the default
      // case of the switch and is replaced alone, so reading resumes at the very next byte.
      if (const std::size_t len = utf8SequenceLength(s, i)) {
        i += len;
        continue;
      }
    }
    out.append(s.data() + run, i - run);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
        } else {
          out += "\xEF\xBF\xBD";  // a byte that is no UTF-8 becomes U+FFFD
        }
    }
    // The new run starts behind the replaced byte, so that byte is not copied as well.
    run = ++i;
  }
  out.append(s.data() + run, s.size() - run);
  out += '"';
}

// Whether a value is written inside an object (undefined, functions and natives are not).
bool hasJsonForm(const Value& v) {
  // Object members without a JSON form are left out. In an array they are written as null instead,
  // because dropping them would shift the items behind them.
  switch (v.type()) {
    case Value::Type::Undefined:
    case Value::Type::Function:
    case Value::Type::Native: return false;
    default: return true;
  }
}

}  // namespace

// The helpers that work on the representation itself.
struct Value::Access {
  // The Type values double as indexes into the variant. A type added or moved in one must be
  // changed in the other too, and these checks stop the build on a mismatch in the places they
  // test.
  static_assert(std::is_same_v<std::variant_alternative_t<std::size_t(Type::Number), Rep>, double>);
  static_assert(std::is_same_v<std::variant_alternative_t<std::size_t(Type::Native), Rep>, std::shared_ptr<NativeObject>>);
  static_assert(std::variant_size_v<Rep> == std::size_t(Type::Native) + 1);

  // Gives a writable pointer even from a const Value, since const does not reach through the
  // shared pointer. The pointer is borrowed and lasts while some Value holds the container;
  // another type gives null.
  static ObjectData* object(const Value& v) {
    auto* p = std::get_if<std::shared_ptr<ObjectData>>(&v.rep_);
    return p ? p->get() : nullptr;
  }
  static ArrayData* array(const Value& v) {
    auto* p = std::get_if<std::shared_ptr<ArrayData>>(&v.rep_);
    return p ? p->get() : nullptr;
  }
  static const std::string* string(const Value& v) {
    auto* p = std::get_if<std::shared_ptr<const std::string>>(&v.rep_);
    return p ? p->get() : nullptr;
  }
  // Takes over the string's buffer, which saves a copy of each text the JSON reader delivers.
  static Value text(std::string&& s) {
    Value v;
    v.rep_ = std::make_shared<const std::string>(std::move(s));
    return v;
  }

  // --- Text form of arrays ---

  static void appendText(const Value& v, std::string& out, std::vector<const void*>& path) {
    // Nested arrays join into the same flat list and nullish items leave an empty place, so [1,
    // [2, 3], null] becomes "1,2,3,".
    const ArrayData* a = array(v);
    if (!a) {
      out += v.toString();
      return;
    }
    // An array that holds itself joins as empty there, as the original's join did.
    for (const void* p : path) {
      if (p == a) return;
    }
    // An array nested too deep adds nothing, so converting to text does not throw here as the JSON
    // writers do.
    if (path.size() >= kMaxDepth) return;
    path.push_back(a);
    for (std::size_t i = 0; i < a->items.size(); ++i) {
      if (i > 0) out += ',';
      if (!a->items[i].isNullish()) appendText(a->items[i], out, path);
    }
    path.pop_back();
  }

  // --- JSON writing ---

  static void appendJson(const Value& v, std::string& out, std::vector<const void*>& path) {
    switch (v.type()) {
      case Type::Undefined:
      case Type::Null:
      case Type::Function:
      case Type::Native: out += "null"; return;
      case Type::Boolean: out += std::get<bool>(v.rep_) ? "true" : "false"; return;
      case Type::Number: {
        const double n = std::get<double>(v.rep_);
        // JSON has no form for NaN or the infinities.
        out += std::isfinite(n) ? numberToString(n) : "null";
        return;
      }
      case Type::String: appendQuoted(*string(v), out); return;
      case Type::Bytes: {
        out += '[';
        bool first = true;
        for (const std::uint8_t b : v.asBytes()) {
          if (!first) out += ',';
          first = false;
          out += std::to_string(b);
        }
        out += ']';
        return;
      }
      case Type::Array: {
        // The guard lives to the end of this block, so the array counts as open while its items
        // are written.
        VisitGuard guard(path, v.identity(), "stringify");
        out += '[';
        bool first = true;
        for (const Value& item : array(v)->items) {
          if (!first) out += ',';
          first = false;
          appendJson(item, out, path);
        }
        out += ']';
        return;
      }
      case Type::Object: {
        VisitGuard guard(path, v.identity(), "stringify");
        out += '{';
        bool first = true;
        for (const auto& e : object(v)->entries) {
          // The member is skipped before the comma is considered, so an undefined first member
          // followed by b = 1 gives {"b":1} without a stray comma.
          if (!hasJsonForm(e.value)) continue;
          if (!first) out += ',';
          first = false;
          appendQuoted(e.key, out);
          out += ':';
          appendJson(e.value, out, path);
        }
        out += '}';
        return;
      }
    }
  }

  // The tree type decides the key order: nlohmann::json sorts its keys, while ordered_json keeps
  // the order in which they are added here.
  template <class Json>
  static Json toJsonTree(const Value& v, std::vector<const void*>& path) {
    switch (v.type()) {
      case Type::Undefined:
      case Type::Null:
      case Type::Function:
      case Type::Native: return Json(nullptr);
      case Type::Boolean: return Json(std::get<bool>(v.rep_));
      case Type::Number: {
        const double n = std::get<double>(v.rep_);
        if (!std::isfinite(n)) return Json(nullptr);
        // Whole numbers go out as integers so that 3 is written "3", as the original wrote it.
        if (n == std::trunc(n) && std::fabs(n) < 9.2e18) return Json(static_cast<std::int64_t>(n));
        return Json(n);
      }
      case Type::String: return Json(*string(v));
      case Type::Bytes: {
        Json out = Json::array();
        for (const std::uint8_t b : v.asBytes()) out.push_back(b);
        return out;
      }
      case Type::Array: {
        VisitGuard guard(path, v.identity(), "toJson");
        Json out = Json::array();
        for (const Value& item : array(v)->items) out.push_back(toJsonTree<Json>(item, path));
        return out;
      }
      case Type::Object: {
        VisitGuard guard(path, v.identity(), "toJson");
        Json out = Json::object();
        for (const auto& e : object(v)->entries) {
          if (hasJsonForm(e.value)) out[e.key] = toJsonTree<Json>(e.value, path);
        }
        return out;
      }
    }
    return Json(nullptr);
  }

  template <class Json>
  static Value fromJsonTree(const Json& j, std::size_t depth) {
    // The depth counts from 0 at the root and grows by one for each container entered.
    if (depth > kMaxDepth) throw std::runtime_error("fromJson: values nest too deep");
    switch (j.type()) {
      case nlohmann::json::value_t::null:
      case nlohmann::json::value_t::discarded: return Value(nullptr);
      case nlohmann::json::value_t::boolean: return Value(j.template get<bool>());
      case nlohmann::json::value_t::number_integer:
        // Numbers are held as doubles, so integers beyond 2^53 may be rounded: 9007199254740993
        // becomes 9007199254740992.
        return Value(static_cast<double>(j.template get<std::int64_t>()));
      case nlohmann::json::value_t::number_unsigned:
        return Value(static_cast<double>(j.template get<std::uint64_t>()));
      case nlohmann::json::value_t::number_float: return Value(j.template get<double>());
      case nlohmann::json::value_t::string: return Value(j.template get_ref<const std::string&>());
      case nlohmann::json::value_t::binary: {
        const auto& bin = j.get_binary();
        return Value::bytes(Bytes(bin.begin(), bin.end()));
      }
      case nlohmann::json::value_t::array: {
        Value out = Value::array();
        auto& items = array(out)->items;
        items.reserve(j.size());
        for (const auto& item : j) items.push_back(fromJsonTree(item, depth + 1));
        return out;
      }
      case nlohmann::json::value_t::object: {
        Value out = Value::object();
        auto* o = object(out);
        // Keys are set in the order the tree iterates them, so a tree that sorts its keys gives an
        // object with sorted keys.
        for (auto it = j.begin(); it != j.end(); ++it) o->set(it.key(), fromJsonTree(it.value(), depth + 1));
        return out;
      }
    }
    return Value();
  }

  // --- JSON reading ---

  // Builds values straight from the reader's events, so a reply is read in one pass
  // without an intermediate document, in document key order.
  class Builder : public nlohmann::json_sax<nlohmann::json> {
   public:
    // Returning true tells the reader to go on, while false ends the parse and makes sax_parse
    // return false.
    bool null() override { return add(Value(nullptr)); }
    bool boolean(bool b) override { return add(Value(b)); }
    bool number_integer(number_integer_t n) override { return add(Value(static_cast<double>(n))); }
    bool number_unsigned(number_unsigned_t n) override { return add(Value(static_cast<double>(n))); }
    bool number_float(number_float_t n, const string_t&) override { return add(Value(n)); }
    bool string(string_t& s) override { return add(text(std::move(s))); }
    bool binary(binary_t& b) override { return add(Value::bytes(Bytes(b.begin(), b.end()))); }
    // The size argument is ignored, and the container grows as its members arrive.
    bool start_object(std::size_t) override { return open(Value::object()); }
    bool key(string_t& k) override {
      // Kept until the member's value arrives. Keys of a nested object may overwrite it, because
      // open has by then attached that object to its parent.
      key_ = std::move(k);
      return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Value::array()); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
      // The message is kept for parse, which throws it after the reader has returned.
      error_ = ex.what();
      return false;
    }

    // Moves the result out, so it is meant to be called once, after a successful parse.
    Value take() { return std::move(root_); }
    const std::string& error() const { return error_; }

   private:
    // A finished value goes to the root when no container is open, otherwise to the innermost one.
    // A repeated key replaces the earlier value but keeps its place: {"a":1,"b":2,"a":3} gives a =
    // 3, then b = 2.
    bool add(Value v) {
      if (open_.empty()) {
        root_ = std::move(v);
      } else if (ArrayData* a = array(open_.back())) {
        a->items.push_back(std::move(v));
      } else {
        object(open_.back())->set(key_, std::move(v));
      }
      return true;
    }
    bool open(Value container) {
      // Up to 1000 containers may be open at once. The next one is refused before it is created in
      // the tree, and the error is set here since parse_error is not involved.
      if (open_.size() >= kMaxDepth) {
        error_ = "parse error: values nest deeper than " + std::to_string(kMaxDepth);
        return false;
      }
      // The container joins its parent while still empty. The copy on the stack shares the same
      // data, so members added later through open_.back() appear in the parent too, and close has
      // nothing left to attach.
      add(container);
      open_.push_back(std::move(container));
      return true;
    }
    bool close() {
      open_.pop_back();
      return true;
    }

    Value root_;
    // The containers from the root down to the one now being filled.
    std::vector<Value> open_;
    std::string key_;
    std::string error_;
  };

  // --- Deep copy ---

  static Value cloneInto(const Value& v, std::unordered_map<const void*, Value>& copies, std::size_t depth) {
    // Functions, bytes and natives are returned as they are, so the clone shares them with the
    // source.
    if (!v.isObject() && !v.isArray()) return v;
    // A container met before yields the copy already made, so two references to one array in the
    // source are two references to one array in the clone.
    if (auto it = copies.find(v.identity()); it != copies.end()) return it->second;
    if (depth > kMaxDepth) throw std::runtime_error("clone: values nest too deep");
    if (const ArrayData* a = array(v)) {
      Value out = Value::array();
      // The copy is registered before its items are cloned. An array that holds itself then finds
      // its own copy; registered later, it would recurse until the depth limit throws.
      copies.emplace(v.identity(), out);
      auto& items = array(out)->items;
      items.reserve(a->items.size());
      for (const Value& item : a->items) items.push_back(cloneInto(item, copies, depth + 1));
      return out;
    }
    Value out = Value::object();
    // Registered early for the same reason as the array copy above.
    copies.emplace(v.identity(), out);
    ObjectData* target = object(out);
    target->entries.reserve(object(v)->entries.size());
    for (const auto& e : object(v)->entries) target->set(e.key, cloneInto(e.value, copies, depth + 1));
    return out;
  }
};

// --- Construction ------------------------------------------------------------------

Value::Value() = default;
Value::Value(const Value& o) = default;
// The moved-from Value keeps its type but its shared pointer is left empty, so it must be assigned
// anew before it is read.
Value::Value(Value&& o) noexcept = default;
Value& Value::operator=(const Value& o) = default;
Value& Value::operator=(Value&& o) noexcept = default;
Value::~Value() = default;
Value::Value(std::nullptr_t) : rep_(nullptr) {}
Value::Value(bool b) : rep_(b) {}
// Integers of all widths are stored as double, exact up to 2^53 and possibly rounded above that.
Value::Value(int n) : rep_(static_cast<double>(n)) {}
Value::Value(unsigned n) : rep_(static_cast<double>(n)) {}
Value::Value(long n) : rep_(static_cast<double>(n)) {}
Value::Value(unsigned long n) : rep_(static_cast<double>(n)) {}
Value::Value(long long n) : rep_(static_cast<double>(n)) {}
Value::Value(unsigned long long n) : rep_(static_cast<double>(n)) {}
Value::Value(double n) : rep_(n) {}
Value::Value(const char* s) {
  // Building a std::string from a null pointer is undefined, so a null text becomes the null
  // value.
  if (s == nullptr) {
    rep_ = nullptr;
  } else {
    rep_ = std::make_shared<const std::string>(s);
  }
}
Value::Value(std::string s) : rep_(std::make_shared<const std::string>(std::move(s))) {}
Value::Value(std::string_view s) : rep_(std::make_shared<const std::string>(s)) {}

Value Value::object() {
  Value v;
  v.rep_ = std::make_shared<ObjectData>();
  return v;
}

// A key given twice keeps the place of the first entry and the value of the last. Containers among
// the values are shared with the caller, not cloned.
Value Value::object(std::initializer_list<std::pair<std::string, Value>> entries) {
  Value v = object();
  auto* o = Access::object(v);
  o->entries.reserve(entries.size());
  for (const auto& [key, value] : entries) o->set(key, value);
  return v;
}

Value Value::array() {
  Value v;
  v.rep_ = std::make_shared<ArrayData>();
  return v;
}

Value Value::array(std::initializer_list<Value> items) {
  Value v;
  v.rep_ = std::make_shared<ArrayData>(ArrayData{ValueList(items)});
  return v;
}

// An empty function is accepted here, and calling it returns a default Value.
Value Value::function(Function fn) {
  Value v;
  v.rep_ = std::make_shared<FunctionData>(FunctionData{std::move(fn)});
  return v;
}

Value Value::bytes(Bytes data) {
  Value v;
  v.rep_ = std::make_shared<BytesData>(BytesData{std::move(data)});
  return v;
}

Value Value::makeNative(std::shared_ptr<NativeObject> p) {
  Value v;
  // This keeps the rule that a native value holds a real object, on which toString relies when it
  // calls className.
  if (p) {
    v.rep_ = std::move(p);
  } else {
    v.rep_ = nullptr;  // a null pointer is the null value, as a null reference was
  }
  return v;
}

// --- Conversions ---------------------------------------------------------------------

bool Value::toBoolean() const {
  switch (type()) {
    case Type::Undefined:
    case Type::Null: return false;
    case Type::Boolean: return std::get<bool>(rep_);
    case Type::Number: {
      const double n = std::get<double>(rep_);
      // NaN is the one number that differs from itself, so n == n is what makes it false.
      return n == n && n != 0;
    }
    // Only the length counts, so "0" and "false" are true.
    case Type::String: return !std::get<std::shared_ptr<const std::string>>(rep_)->empty();
    default: return true;
  }
}

double Value::toNumber() const {
  switch (type()) {
    case Type::Undefined: return std::numeric_limits<double>::quiet_NaN();
    case Type::Null: return 0;
    case Type::Boolean: return std::get<bool>(rep_) ? 1 : 0;
    case Type::Number: return std::get<double>(rep_);
    case Type::String: return stringToNumber(*std::get<std::shared_ptr<const std::string>>(rep_));
    // An empty array has the text "" and gives 0, [5] gives 5, and [1, 2] has the text "1,2" and
    // gives NaN.
    case Type::Array:
    case Type::Bytes: return stringToNumber(toString());  // through their text, as the original did
    default: return std::numeric_limits<double>::quiet_NaN();
  }
}

// The upper half of the unsigned range wraps to negative numbers, so 4294967295 becomes -1.
std::int32_t Value::toInt32() const { return static_cast<std::int32_t>(toUint32()); }

std::uint32_t Value::toUint32() const {
  // Drops the fraction and reduces modulo 2^32. NaN and the infinities give 0, and the two range
  // checks spare the usual numbers the slower fmod.
  const double n = toNumber();
  if (!std::isfinite(n)) return 0;
  if (n >= 0 && n < 4294967296.0) return static_cast<std::uint32_t>(n);
  // Casting a negative double straight to an unsigned type is undefined, so it goes through int64,
  // where wrapping is defined: -1.5 becomes -1 and then 4294967295.
  if (n < 0 && n > -2147483649.0) return static_cast<std::uint32_t>(static_cast<std::int64_t>(n));
  double m = std::fmod(std::trunc(n), 4294967296.0);
  // fmod keeps the sign of its first argument. For -4294967297 it gives -1, and adding 2^32 brings
  // that to 4294967295.
  if (m < 0) m += 4294967296.0;
  return static_cast<std::uint32_t>(m);
}

std::string Value::toString() const {
  switch (type()) {
    case Type::Undefined: return "undefined";
    case Type::Null: return "null";
    case Type::Boolean: return std::get<bool>(rep_) ? "true" : "false";
    case Type::Number: return numberToString(std::get<double>(rep_));
    case Type::String: return *std::get<std::shared_ptr<const std::string>>(rep_);
    case Type::Object: return "[object Object]";
    case Type::Array: {
      std::string out;
      std::vector<const void*> path;
      Access::appendText(*this, out, path);
      return out;
    }
    case Type::Function: return "function Function() {}";
    case Type::Bytes: {
      // The bytes are taken over unchanged as characters, with no check that they form UTF-8.
      const auto& b = std::get<std::shared_ptr<BytesData>>(rep_)->data;
      return std::string(b.begin(), b.end());
    }
    case Type::Native: return "[object " + std::get<std::shared_ptr<NativeObject>>(rep_)->className() + "]";
  }
  return {};
}

const std::string& Value::asString() const {
  // Nothing is converted: a number gives the empty text, not its digits. The reference lasts as
  // long as the string is held by some Value.
  const std::string* s = Access::string(*this);
  return s ? *s : emptyString();
}

std::string Value::numberToString(double n) {
  if (n != n) return "NaN";
  if (std::isinf(n)) return n > 0 ? "Infinity" : "-Infinity";
  if (n == 0) return "0";  // -0 too
  // Below 1e15 a whole double converts to long long exactly, and the digits fit easily in the
  // buffer.
  if (n == std::trunc(n) && std::fabs(n) < 1e15) {  // whole numbers, the usual case, print as integers
    char digits[24];
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, static_cast<long long>(n)).ptr);
  }
  // The shortest digits that read back as n, laid out by the ECMAScript Number::toString rules.
  char buf[40];
  const auto end = std::to_chars(buf, buf + sizeof buf, n, std::chars_format::scientific).ptr;
  std::string_view sci(buf, static_cast<std::size_t>(end - buf));
  const bool negative = sci.front() == '-';
  if (negative) sci.remove_prefix(1);
  const std::size_t e = sci.find('e');
  std::string digits;
  // Collects the significant digits without the point: 1234.5 is printed as 1.2345e+03, which
  // gives "12345" here, exponent 3 and point 4.
  for (char c : sci.substr(0, e)) {
    if (c != '.') digits += c;
  }
  int exponent = 0;
  // from_chars does not accept a leading plus sign, so it is stepped over; a minus sign is read as
  // part of the number.
  std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);
  const int k = static_cast<int>(digits.size());
  const int point = exponent + 1;  // n = 0.digits × 10^point

  std::string out = negative ? "-" : "";
  // A whole number is padded with zeros up to its point: 1e20 has one digit and point 21, so 20
  // zeros follow.
  if (k <= point && point <= 21) {
    out += digits;
    out.append(static_cast<std::size_t>(point - k), '0');
  } else if (0 < point && point <= 21) {
    // The point falls inside the digits, so "12345" with point 4 becomes 1234.5.
    out.append(digits, 0, static_cast<std::size_t>(point));
    out += '.';
    out.append(digits, static_cast<std::size_t>(point));
  } else if (-6 < point && point <= 0) {
    // Small fractions get leading zeros: 0.00001 has point -4, which gives four zeros before the
    // 1. With 1e-7 the point is -6 and the exponent form below is used.
    out += "0.";
    out.append(static_cast<std::size_t>(-point), '0');
    out += digits;
  } else {
    // One digit stands before the point, and the exponent carries an explicit sign, so 1e21 is
    // written 1e+21 and 1.5e300 is written 1.5e+300.
    out += digits[0];
    if (k > 1) {
      out += '.';
      out.append(digits, 1);
    }
    out += 'e';
    out += point - 1 >= 0 ? '+' : '-';
    out += std::to_string(std::abs(point - 1));
  }
  return out;
}

double Value::stringToNumber(std::string_view text) {
  const std::string_view s = trimSpace(text);
  // Empty and blank texts count as 0, not NaN.
  if (s.empty()) return 0;
  // Hex is tested before the sign is taken off, so "-0x10" reaches the decimal reader and gives
  // NaN, as does "0x" with no digits.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    double value = 0;
    for (std::size_t i = 2; i < s.size(); ++i) {
      const int d = hexDigit(s[i]);
      if (d < 0) return std::numeric_limits<double>::quiet_NaN();
      // Working in double avoids integer overflow on long texts. For "0x1F" the value goes from 1
      // to 1 * 16 + 15 = 31.
      value = value * 16 + d;
    }
    return value;
  }
  std::string_view body = s;
  bool negative = false;
  if (body[0] == '+' || body[0] == '-') {
    negative = body[0] == '-';
    body.remove_prefix(1);
  }
  // The word is matched exactly, including its case, and a sign before it is allowed.
  const double magnitude = body == "Infinity" ? std::numeric_limits<double>::infinity() : parseDecimal(body);
  return negative ? -magnitude : magnitude;
}

// --- Keyed objects ----------------------------------------------------------------------

Value Value::get(std::string_view key) const {
  // A missing key and a key holding undefined look alike here, and has tells them apart. The
  // result is a copy, but a container in it is still the shared one.
  if (const auto* o = Access::object(*this)) {
    if (const std::size_t at = o->find(key); at != ObjectData::npos) return o->entries[at].value;
  }
  return Value();
}

void Value::set(std::string_view key, Value v) {
  // On anything other than an object the value is dropped without an error.
  if (auto* o = Access::object(*this)) o->set(key, std::move(v));
}

bool Value::has(std::string_view key) const {
  const auto* o = Access::object(*this);
  return o && o->find(key) != ObjectData::npos;
}

bool Value::remove(std::string_view key) {
  auto* o = Access::object(*this);
  return o && o->remove(key);
}

std::vector<std::string> Value::keys() const {
  std::vector<std::string> out;
  if (const auto* o = Access::object(*this)) {
    out.reserve(o->entries.size());
    for (const auto& e : o->entries) out.push_back(e.key);
  }
  return out;
}

void Value::forEach(const std::function<void(const std::string& key, const Value& v)>& fn) const {
  const auto* p = std::get_if<std::shared_ptr<ObjectData>>(&rep_);
  if (!p) return;
  // The visitor may change the object; each entry is copied before the call so that
  // growth of the entry list cannot pull the key or value from under it.
  const std::shared_ptr<ObjectData> keep = *p;
  // The size is read anew on each round, so entries the visitor appends are visited as well.
  for (std::size_t i = 0; i < keep->entries.size(); ++i) {
    const std::string key = keep->entries[i].key;
    const Value value = keep->entries[i].value;
    fn(key, value);
  }
}

// --- Arrays and bytes ---------------------------------------------------------------------

std::size_t Value::length() const {
  // Gives the number of items, keys or bytes. Other types, texts included, give 0.
  switch (type()) {
    case Type::Array: return std::get<std::shared_ptr<ArrayData>>(rep_)->items.size();
    case Type::Object: return std::get<std::shared_ptr<ObjectData>>(rep_)->entries.size();
    case Type::Bytes: return std::get<std::shared_ptr<BytesData>>(rep_)->data.size();
    default: return 0;
  }
}

Value Value::at(std::size_t i) const {
  if (const auto* a = Access::array(*this); a && i < a->items.size()) return a->items[i];
  return Value();
}

void Value::setAt(std::size_t i, Value v) {
  if (auto* a = Access::array(*this)) {
    // Writing past the end grows the array, with default values in the gap: setAt(3, v) on one
    // item gives four, of which the second and third are default.
    if (i >= a->items.size()) a->items.resize(i + 1);
    a->items[i] = std::move(v);
  }
}

void Value::push(Value v) {
  if (auto* a = Access::array(*this)) a->items.push_back(std::move(v));
}

// The reference is to the shared list itself, so it shows later changes, and a push while
// iterating over it may invalidate the iterators.
const ValueList& Value::items() const {
  const auto* a = Access::array(*this);
  return a ? a->items : emptyList();
}

const Bytes& Value::asBytes() const {
  const auto* p = std::get_if<std::shared_ptr<BytesData>>(&rep_);
  return p ? (*p)->data : emptyBytes();
}

// --- Functions and natives ---------------------------------------------------------------------

Value Value::call(std::span<const Value> args) const {
  const auto* p = std::get_if<std::shared_ptr<FunctionData>>(&rep_);
  // Calling something that is not a function, or an empty function, gives a default Value instead
  // of an exception.
  if (!p || !(*p)->fn) return Value();
  // Held for the call, so a function that drops the last other copy of itself still runs to the end.
  const std::shared_ptr<FunctionData> keep = *p;
  return keep->fn(args);
}

Value Value::operator()(std::initializer_list<Value> args) const {
  // The span points into the initializer list, which lives only for this call, so the function
  // must copy any argument it wants to keep.
  return call(std::span<const Value>(args.begin(), args.size()));
}

std::shared_ptr<NativeObject> Value::native() const {
  const auto* p = std::get_if<std::shared_ptr<NativeObject>>(&rep_);
  return p ? *p : nullptr;
}

// --- Comparison ----------------------------------------------------------------------------

const void* Value::identity() const {
  // The address of the shared container, equal for all copies of a Value. It serves as the key for
  // loop detection, cloning and comparison, and it means something only while that container is
  // alive. Texts and other primitives give null.
  switch (type()) {
    case Type::Object: return std::get<std::shared_ptr<ObjectData>>(rep_).get();
    case Type::Array: return std::get<std::shared_ptr<ArrayData>>(rep_).get();
    case Type::Function: return std::get<std::shared_ptr<FunctionData>>(rep_).get();
    case Type::Bytes: return std::get<std::shared_ptr<BytesData>>(rep_).get();
    case Type::Native: return std::get<std::shared_ptr<NativeObject>>(rep_).get();
    default: return nullptr;
  }
}

bool Value::strictEquals(const Value& o) const {
  if (rep_.index() != o.rep_.index()) return false;
  switch (type()) {
    case Type::Undefined:
    case Type::Null: return true;
    case Type::Boolean: return std::get<bool>(rep_) == std::get<bool>(o.rep_);
    // By the rules for doubles NaN is unequal to itself and 0 equals -0.
    case Type::Number: return std::get<double>(rep_) == std::get<double>(o.rep_);
    case Type::String: {
      const auto& a = std::get<std::shared_ptr<const std::string>>(rep_);
      const auto& b = std::get<std::shared_ptr<const std::string>>(o.rep_);
      // Copies of one text share their string, so comparing the pointers first often saves
      // comparing the characters.
      return a == b || *a == *b;
    }
    default: return identity() == o.identity();
  }
}

bool Value::looseEquals(const Value& o) const {
  // Null and undefined equal each other and nothing else. Testing this first keeps null from being
  // converted to 0 and matching the number 0.
  if (isNullish() || o.isNullish()) return isNullish() && o.isNullish();
  if (rep_.index() == o.rep_.index()) return strictEquals(o);
  // As numbers, true and "1" are equal, while "abc" becomes NaN and so does not equal 0.
  const auto primitive = [](const Value& v) { return v.isBoolean() || v.isNumber() || v.isString(); };
  // Mixed texts, numbers and booleans compare as numbers; an object, list, function,
  // bytes or native equals only itself, whatever its contents or text form.
  if (primitive(*this) && primitive(o)) return toNumber() == o.toNumber();
  return false;
}

// --- JSON ----------------------------------------------------------------------------------

nlohmann::json Value::toJson() const {
  std::vector<const void*> path;
  return Access::toJsonTree<nlohmann::json>(*this, path);
}

// Use this form where the keys must come out in insertion order, since the plain json tree sorts
// them.
nlohmann::ordered_json Value::toOrderedJson() const {
  std::vector<const void*> path;
  return Access::toJsonTree<nlohmann::ordered_json>(*this, path);
}

Value Value::fromJson(const nlohmann::json& j) { return Access::fromJsonTree(j, 0); }

Value Value::fromJson(const nlohmann::ordered_json& j) { return Access::fromJsonTree(j, 0); }

std::string Value::stringify() const {
  // A value without a JSON form gives "null" at the top level. Loops and too deep nesting throw,
  // and the partly built text is then discarded.
  std::string out;
  std::vector<const void*> path;
  Access::appendJson(*this, out, path);
  return out;
}

Value Value::parse(std::string_view text) {
  Access::Builder builder;
  if (!nlohmann::json::sax_parse(text, &builder)) {
    // The message comes from the reader's syntax error or from the depth check in open, with a
    // general text as a fallback should neither have set one.
    throw std::runtime_error(builder.error().empty() ? std::string("parse error") : builder.error());
  }
  return builder.take();
}

Value Value::clone() const {
  // The map lasts for one clone only, so two calls give two independent copies. Its keys are
  // addresses, which stay valid because the source holds its containers throughout.
  std::unordered_map<const void*, Value> copies;
  return Access::cloneInto(*this, copies, 0);
}

}  // namespace platform::base
