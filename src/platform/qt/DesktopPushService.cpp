#include "platform/qt/DesktopPushService.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/runtime/Diagnostics.h"

namespace platform::qt {
namespace {
namespace fs = std::filesystem;

constexpr std::size_t kIdLength = 36;  // 8-4-4-4-12 hexadecimal digits

bool isId(const std::string& s) {
  if (s.size() != kIdLength) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? s[i] != '-' : !std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
  }
  return true;
}

// A random (version 4) UUID in lower case.
std::string newId() {
  std::random_device device;
  unsigned char b[16];
  for (int i = 0; i < 16; i += 4) {
    const std::uint32_t r = device();
    std::memcpy(b + i, &r, 4);
  }
  b[6] = (b[6] & 0x0F) | 0x40;
  b[8] = (b[8] & 0x3F) | 0x80;
  char text[kIdLength + 1];
  std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0],
                b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
  return text;
}

std::optional<std::string> readId(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  if (!in || !std::getline(in, line) || !isId(line)) return std::nullopt;
  return line;
}

std::string failure(const char* what) { return std::string("push: ") + what + ": " + std::strerror(errno); }

// Writes the id to a fresh private file and links it in under its name, so
// that two runs starting together agree on one id: the second link fails and
// that run reads the first one's. False when the file could not be made.
bool keepId(const fs::path& file, const std::string& id, std::string& error) {
  const fs::path temporary = file.string() + ".new-" + std::to_string(::getpid());
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = failure("cannot write the device id");
    return false;
  }
  const std::string text = id + "\n";
  const bool written = ::write(fd, text.data(), text.size()) == ssize_t(text.size()) && ::fsync(fd) == 0;
  ::close(fd);
  if (!written) {
    error = failure("cannot write the device id");
    ::unlink(temporary.c_str());
    return false;
  }
  const bool linked = ::link(temporary.c_str(), file.c_str()) == 0;
  const bool takenAlready = !linked && errno == EEXIST;
  if (!linked && !takenAlready) error = failure("cannot keep the device id");
  ::unlink(temporary.c_str());
  return linked || takenAlready;
}
}  // namespace

DesktopPushService::DesktopPushService(std::string dataDir) : dataDir_(std::move(dataDir)) {}

std::optional<std::string> DesktopPushService::deviceId() {
  if (id_) return id_;
  if (dataDir_.empty()) {
    runtime::writeDiagnostic("push: no data folder to keep the device id in");
    return std::nullopt;
  }
  const fs::path file = fs::path(dataDir_) / kIdFile;
  if (auto kept = readId(file)) return id_ = kept;
  std::error_code ec;
  if (fs::exists(file, ec)) {
    if (!fs::is_regular_file(file, ec)) {
      runtime::writeDiagnostic("push: something other than a file stands where the device id is kept");
      return std::nullopt;
    }
    // Not an id of ours (cut short, edited): a new one takes its place.
    runtime::writeDiagnostic("push: the kept device id is unreadable; a new one is made");
    fs::remove(file, ec);
  }
  std::string error;
  if (!keepId(file, newId(), error)) {
    runtime::writeDiagnostic(error);
    return std::nullopt;
  }
  // Read back: when another run linked its id first, that one is the id.
  id_ = readId(file);
  if (!id_) runtime::writeDiagnostic("push: the device id cannot be read back");
  return id_;
}

std::string DesktopPushService::start(const std::string& title, const std::string& server) {
  running_ = true;
  title_ = title;
  server_ = server;
  runtime::writeDiagnostic("push: started for the server " + server + "; this desktop contacts no push server");
  return "started";
}

std::string DesktopPushService::stop() {
  if (!running_) return "not running";
  running_ = false;
  title_.clear();
  server_.clear();
  runtime::writeDiagnostic("push: stopped");
  return "stopped";
}

std::string DesktopPushService::reportPageView(const std::string&, const std::string&) {
  return "page views are not reported from this desktop";
}

}  // namespace platform::qt
