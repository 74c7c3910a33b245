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

// Keys whose values the log never shows.
constexpr std::array<std::string_view, 4> kSecretKeys = {"password", "oldpassword", "newpassword", "newpassword2"};
// A body past this many bytes is cut in the log.
constexpr size_t kMaxLoggedBody = 64 * 1024;

bool isSecret(std::string key) {
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return std::find(kSecretKeys.begin(), kSecretKeys.end(), key) != kSecretKeys.end();
}

void redact(nlohmann::ordered_json& j) {
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (isSecret(it.key()))
        it.value() = "***";
      else
        redact(it.value());
    }
  } else if (j.is_array()) {
    for (auto& item : j) redact(item);
  }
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
    line["body"] = std::string(body.substr(0, kMaxLoggedBody));
  }
  const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  std::lock_guard lock(mutex_);
  std::fwrite(text.data(), 1, text.size(), file_);
  std::fflush(file_);
}

}  // namespace demo
