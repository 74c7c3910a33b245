#pragma once

#include <optional>
#include <string>

namespace platform::runtime {

// The push-notification service. The device id names this installation to
// the club server; the service, once started, runs on its own and tells the
// app nothing. Each operation answers with a status text.
class PushService {
 public:
  virtual ~PushService() = default;
  // The same id in every run of this installation; nothing when it can be
  // neither read nor made (a diagnostics line says why).
  virtual std::optional<std::string> deviceId() = 0;
  virtual std::string start(const std::string& title, const std::string& server) = 0;
  virtual std::string stop() = 0;
  virtual bool isRunning() const = 0;
  // A page-view report (page address and label).
  virtual std::string reportPageView(const std::string& page, const std::string& label) = 0;
};

}  // namespace platform::runtime
