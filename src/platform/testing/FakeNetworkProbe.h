#pragma once

#include <optional>
#include <string>

#include "platform/runtime/NetworkProbe.h"
#include "platform/runtime/Scheduler.h"

namespace platform::testing {

// A probe whose checks end when the test says: answer() ends the check in flight,
// or an automatic answer ends each check after a delay on the virtual clock.
class FakeNetworkProbe : public runtime::NetworkProbe {
 public:
  explicit FakeNetworkProbe(runtime::Scheduler& scheduler, std::string url = "http://probe.test/")
      : url_(std::move(url)), automatic_(scheduler) {}

  void start() override;
  void stop() override;
  bool running() const override { return running_; }
  const std::string& url() const override { return url_; }

  // Ends the check in flight with this answer; nothing happens when none is in flight.
  void answer(bool available);
  // Every later check (and the one in flight) ends with this answer `delayMs` after it
  // starts; std::nullopt turns the automatic answers off.
  void setAutomaticAnswer(std::optional<bool> available, double delayMs = 0);

  bool checking() const { return checking_; }
  int startCount() const { return startCount_; }

 private:
  void armAutomatic();

  std::string url_;
  runtime::TimerSlot automatic_;
  std::optional<bool> automaticAnswer_;
  double automaticDelayMs_ = 0;
  bool running_ = false;
  bool checking_ = false;
  int startCount_ = 0;
};

}  // namespace platform::testing
