#include "app/utils/Log.h"

#include <array>
#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/runtime/Diagnostics.h"

namespace app {
namespace {

using platform::runtime::Value;

constexpr std::array<std::string_view, 6> kSecretKeys = {"password", "password2", "oldpassword", "newpassword",
                                                         "newpassword2", "passkey"};
constexpr std::string_view kHidden = "***";
constexpr std::size_t kMaxDepth = 64;  // deeper parts of a printed value are written as "[...]"

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  }
  return true;
}


// Whether any secret name occurs in the text, in any letter case; most texts skip all work here.
bool mentionsSecret(std::string_view text) {
  for (std::size_t i = 0; i + 7 <= text.size(); ++i) {
    if (equalsIgnoreCase(text.substr(i, 4), "pass") &&
        (equalsIgnoreCase(text.substr(i, 8), "password") || equalsIgnoreCase(text.substr(i, 7), "passkey"))) {
      return true;
    }
  }
  return false;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::size_t skipSpace(std::string_view s, std::size_t i) {
  while (i < s.size() && isSpace(s[i])) ++i;
  return i;
}

// Index just past the JSON string that opens at s[i] (the end of the text when it never closes).
std::size_t endOfString(std::string_view s, std::size_t i) {
  for (std::size_t j = i + 1; j < s.size(); ++j) {
    if (s[j] == '\\') {
      ++j;
    } else if (s[j] == '"') {
      return j + 1;
    }
  }
  return s.size();
}

// Index just past the JSON value that starts at s[i]: a string, a bracketed object or
// list, or a bare word (number, true, false, null) that ends at a separator.
std::size_t endOfValue(std::string_view s, std::size_t i) {
  if (i >= s.size()) return i;
  if (s[i] == '"') return endOfString(s, i);
  if (s[i] == '{' || s[i] == '[') {
    int depth = 0;
    for (std::size_t j = i; j < s.size();) {
      const char c = s[j];
      if (c == '"') {
        j = endOfString(s, j);
        continue;
      }
      if (c == '{' || c == '[') ++depth;
      if ((c == '}' || c == ']') && --depth == 0) return j + 1;
      ++j;
    }
    return s.size();
  }
  std::size_t j = i;
  while (j < s.size() && s[j] != ',' && s[j] != '}' && s[j] != ']' && !isSpace(s[j])) ++j;
  return j;
}

// A JSON string token that is itself JSON text, escaped (a body kept inside another
// body): its content is redacted and escaped again.
std::string redactEscapedToken(std::string_view token) {
  if (token.find('\\') == std::string_view::npos || !mentionsSecret(token)) return std::string(token);
  try {
    const Value inner = Value::parse(token);
    const std::string redacted = Log::redactText(inner.asString());
    if (redacted != inner.asString()) return Value(redacted).stringify();
  } catch (const std::exception&) {
    // Not a whole string token (cut off): keep it; the key pass below still applies.
  }
  return std::string(token);
}

// Pass one: values of secret keys in JSON text, wherever the JSON stands in the text.
std::string redactJsonKeys(std::string_view s,
                           const std::function<bool(std::string_view)>& isSecret = Log::isSecretKey) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] != '"') {
      const std::size_t next = s.find('"', i);
      const std::size_t stop = next == std::string_view::npos ? s.size() : next;
      out.append(s.substr(i, stop - i));
      i = stop;
      continue;
    }
    const std::size_t end = endOfString(s, i);
    const std::string_view token = s.substr(i, end - i);
    const std::size_t colon = skipSpace(s, end);
    const bool isKey = colon < s.size() && s[colon] == ':';
    if (isKey && token.size() >= 2 && isSecret(token.substr(1, token.size() - 2))) {
      const std::size_t valueStart = skipSpace(s, colon + 1);
      out.append(s.substr(i, valueStart - i));
      out += '"';
      out += kHidden;
      out += '"';
      i = endOfValue(s, valueStart);
      continue;
    }
    out += isKey ? std::string(token) : redactEscapedToken(token);
    i = end;
  }
  return out;
}

// Pass two: form fields (password=...) as in a query string, also inside JSON texts.
std::string redactFormFields(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    bool replaced = false;
    if (i == 0 || s[i - 1] == '?' || s[i - 1] == '&' || s[i - 1] == ';' || s[i - 1] == '"' || isSpace(s[i - 1])) {
      for (const auto secret : kSecretKeys) {
        const std::size_t eq = i + secret.size();
        if (eq < s.size() && s[eq] == '=' && equalsIgnoreCase(s.substr(i, secret.size()), secret)) {
          out.append(s.substr(i, secret.size() + 1));
          out += kHidden;
          i = eq + 1;
          while (i < s.size() && s[i] != '&' && s[i] != '"' && s[i] != '#' && !isSpace(s[i])) ++i;
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) out += s[i++];
  }
  return out;
}

Value redactTree(const Value& v, std::vector<const void*>& path) {
  if (v.isString()) {
    const std::string& s = v.asString();
    return mentionsSecret(s) ? Value(Log::redactText(s)) : v;
  }
  if (!v.isObject() && !v.isArray()) return v;
  for (const void* p : path) {
    if (p == v.identity()) return Value("[circular]");
  }
  if (path.size() >= kMaxDepth) return Value("[...]");
  path.push_back(v.identity());
  Value out;
  if (v.isArray()) {
    out = Value::array();
    for (const Value& item : v.items()) out.push(redactTree(item, path));
  } else {
    out = Value::object();
    v.forEach([&](const std::string& key, const Value& item) {
      out.set(key, Log::isSecretKey(key) ? Value(kHidden) : redactTree(item, path));
    });
  }
  path.pop_back();
  return out;
}

}  // namespace

bool Log::isSecretKey(std::string_view key) {
  for (const auto secret : kSecretKeys) {
    if (equalsIgnoreCase(key, secret)) return true;
  }
  return false;
}

std::string Log::redactText(std::string_view text) {
  if (!mentionsSecret(text)) return std::string(text);
  return redactFormFields(redactJsonKeys(text));
}

std::string Log::redactKeys(std::string_view text, std::initializer_list<std::string_view> keys) {
  std::string out = redactText(text);
  const auto named = [&keys](std::string_view key) {
    for (const auto k : keys)
      if (equalsIgnoreCase(key, k)) return true;
    return false;
  };
  return redactJsonKeys(out, named);
}

std::string Log::textForm(const Value& v) {
  switch (v.type()) {
    case Value::Type::Undefined:
    case Value::Type::Null: return "null";
    case Value::Type::String: return redactText(v.asString());
    case Value::Type::Object:
    case Value::Type::Array: {
      std::vector<const void*> path;
      return redactTree(v, path).stringify();  // the copy holds no loops, so this cannot throw
    }
    case Value::Type::Bytes: return "[bytes " + std::to_string(v.length()) + "]";
    default: return v.toString();
  }
}

std::string Log::nameOf(const platform::runtime::NativeObject* self) {
  if (!self) return "null";
  std::string name = self->className();
  // A class name that still carries its namespace is written bare.
  if (const std::size_t cut = name.rfind("::"); cut != std::string::npos) name.erase(0, cut + 2);
  return name;
}

void Log::write(std::string_view name, std::initializer_list<Value> values) {
  std::string line;
  line.reserve(name.size() + 2 + values.size() * 16);
  line += '[';
  line += name;
  line += ']';
  for (const Value& v : values) {
    line += ' ';
    line += textForm(v);
  }
  platform::runtime::writeDiagnostic(line);
}

}  // namespace app
