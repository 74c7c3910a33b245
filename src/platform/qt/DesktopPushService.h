#pragma once

#include <optional>
#include <string>

#include "platform/runtime/PushService.h"

namespace platform::qt {

// The push service of a desktop: there is no push server to reach, so start
// and stop are only recorded (and logged). The device id is a random
// identifier made at the first run and kept in the data folder, in a file
// only the user can read, so every later run gives the same one.
class DesktopPushService : public runtime::PushService {
 public:
  static constexpr const char* kIdFile = "push-device-id";

  explicit DesktopPushService(std::string dataDir);

  std::optional<std::string> deviceId() override;
  std::string start(const std::string& title, const std::string& server) override;
  std::string stop() override;
  bool isRunning() const override { return running_; }
  std::string reportPageView(const std::string& page, const std::string& label) override;

  // The title and server of the running service; empty while stopped.
  const std::string& title() const { return title_; }
  const std::string& server() const { return server_; }

 private:
  std::string dataDir_;
  std::optional<std::string> id_;
  bool running_ = false;
  std::string title_;
  std::string server_;
};

}  // namespace platform::qt
