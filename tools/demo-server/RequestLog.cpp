#include "RequestLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>

#include <nlohmann/json.hpp>

namespace demo {
namespace {

// Keys whose values the log never shows: passwords, and the pass keys that stand for a login.
constexpr std::array<std::string_view, 7> kSecretKeys = {"password",     "password2", "oldpassword", "newpassword",
                                                         "newpassword2", "passkey",   "kavloappsid"};
constexpr std::string_view kHidden = "***";
// A body past this many bytes is cut in the log.
constexpr size_t kMaxLoggedBody = 64 * 1024;

bool isSecret(std::string key) {
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return std::find(kSecretKeys.begin(), kSecretKeys.end(), key) != kSecretKeys.end();
}

void redact(nlohmann::ordered_json& j) {
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      // An empty value is shown: that a field went out empty tells the tests something and hides nothing.
      if (isSecret(it.key()) && !(it.value().is_string() && it.value().get<std::string>().empty()))
        it.value() = std::string(kHidden);
      else
        redact(it.value());
    }
  } else if (j.is_array()) {
    for (auto& item : j) redact(item);
  }
}

bool isKeyChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A body that is no JSON object (cut off, or a form) still has its secrets hidden: a
// secret key's quoted value after a colon, or its value after "=" up to the next "&".
std::string redactText(std::string text) {
  std::string lowered = text;
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  for (const std::string_view key : kSecretKeys) {
    for (size_t at = lowered.find(key); at != std::string::npos; at = lowered.find(key, at + 1)) {
      if ((at > 0 && isKeyChar(lowered[at - 1])) || isKeyChar(at + key.size() < lowered.size() ? lowered[at + key.size()] : ' '))
        continue;  // part of a longer name
      size_t i = at + key.size();
      if (i < text.size() && text[i] == '"') ++i;
      while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
      size_t from = 0, to = 0;
      if (i < text.size() && text[i] == '=') {
        from = i + 1;
        to = text.find('&', from);
        if (to == std::string::npos) to = text.size();
      } else if (i < text.size() && text[i] == ':') {
        ++i;
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        if (i >= text.size() || text[i] != '"') continue;
        from = i + 1;
        to = from;
        while (to < text.size() && text[to] != '"') to += text[to] == '\\' ? 2 : 1;
        to = std::min(to, text.size());
      } else {
        continue;
      }
      if (to <= from) continue;
      text.replace(from, to - from, kHidden);
      lowered.replace(from, to - from, kHidden);
    }
  }
  return text;
}

}  // namespace

RequestLog::RequestLog(const std::string& path) : path_(path) {
  if (path_.empty()) return;
  const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd >= 0) file_ = ::fdopen(fd, "a");
}

RequestLog::~RequestLog() {
  if (file_) std::fclose(file_);
}

void RequestLog::write(std::string_view method, std::string_view path, std::string_view body) {
  if (!file_) return;
  nlohmann::ordered_json line;
  line["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
  line["method"] = std::string(method);
  line["path"] = std::string(path);
  nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(body, nullptr, false);
  if (!parsed.is_discarded() && !body.empty()) {
    redact(parsed);
    line["body"] = std::move(parsed);
  } else {
    line["body"] = redactText(std::string(body.substr(0, kMaxLoggedBody)));
  }
  append(line);
}

void RequestLog::note(std::string_view text, const nlohmann::ordered_json& fields) {
  if (!file_) return;
  nlohmann::ordered_json line;
  line["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
  line["note"] = std::string(text);
  if (fields.is_object())
    for (const auto& [key, value] : fields.items()) line[key] = value;
  append(line);
}

void RequestLog::append(const nlohmann::ordered_json& line) {
  const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  std::lock_guard lock(mutex_);
  std::fwrite(text.data(), 1, text.size(), file_);
  std::fflush(file_);
}

}  // namespace demo
