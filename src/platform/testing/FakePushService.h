/*
 * Stands in for a push service with plain in-memory state: start() and stop() switch a running
 * flag and return a status text, and the calls are logged or counted for the test to read back.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/PushService.h"

namespace platform::testing {

// A push service that records each call and answers with fixed status texts.
class FakePushService : public runtime::PushService {
 public:
  struct Started {
    std::string title;
    std::string server;
  };

  std::optional<std::string> deviceId() override {
    // Counted even when there is no id to give.
    ++idReads_;
    return deviceId_;
  }
  std::string start(const std::string& title, const std::string& server) override {
    // A start while already running is recorded and answered like the first.
    starts_.push_back({title, server});
    running_ = true;
    return "started";
  }
  std::string stop() override {
    ++stops_;
    // The exchange clears the flag and yields its old value: after one start, the first stop()
    // says "stopped" and a second says "not running".
    return std::exchange(running_, false) ? "stopped" : "not running";
  }
  bool isRunning() const override { return running_; }
  std::string reportPageView(const std::string& page, const std::string& label) override {
    pageViews_.emplace_back(page, label);
    return "reported";
  }

  // Nothing makes deviceId() fail, as a service that cannot read its id does.
  void setDeviceId(std::optional<std::string> id) { deviceId_ = std::move(id); }
  int idReads() const { return idReads_; }
  const std::vector<Started>& starts() const { return starts_; }
  int stops() const { return stops_; }
  const std::vector<std::pair<std::string, std::string>>& pageViews() const { return pageViews_; }

 private:
  // An id is present from the outset; a test of the missing case must first pass std::nullopt to
  // setDeviceId().
  std::optional<std::string> deviceId_ = std::string("fake-device-id");
  bool running_ = false;
  int idReads_ = 0;
  std::vector<Started> starts_;
  int stops_ = 0;
  std::vector<std::pair<std::string, std::string>> pageViews_;
};

}  // namespace platform::testing
