#pragma once

#include <optional>

#include "platform/runtime/LocationService.h"
#include "platform/runtime/Scheduler.h"

namespace platform::testing {

// A position source a test drives. With a fix set, start() and
// requestUpdate() deliver it on the scheduler's next turn (a stop in between
// drops the start's, not the request's); emit() sends any fix or error at once.
class FakeLocationService : public runtime::LocationService {
 public:
  explicit FakeLocationService(runtime::Scheduler& scheduler) : timer_(scheduler) {}

  bool isSupported() const override { return supported_; }
  bool isMuted() const override { return muted_; }
  void setRequestedUpdateInterval(double ms) override { requestedInterval_ = ms; }
  void start() override;
  void stop() override;
  bool isStarted() const override { return started_; }
  void requestUpdate() override;

  void setSupported(bool supported) { supported_ = supported; }
  void setMuted(bool muted) { muted_ = muted; }
  void setFix(double latitude, double longitude) { fix_ = {latitude, longitude}; }
  void emitPosition(double latitude, double longitude);
  void emitError(const std::string& text);

  // Nothing until the app asks for an interval.
  std::optional<double> requestedInterval() const { return requestedInterval_; }
  int startCount() const { return startCount_; }
  int requestCount() const { return requestCount_; }

 private:
  struct Fix {
    double latitude;
    double longitude;
  };
  void deliverFixLater(bool forRequest);

  runtime::TimerSlot timer_;
  bool supported_ = true;
  bool muted_ = false;
  bool started_ = false;
  std::optional<Fix> fix_;
  // A fix is owed to a start (while it lasts) or to a request (whatever comes).
  bool owedToStart_ = false;
  bool owedToRequest_ = false;
  std::optional<double> requestedInterval_;
  int startCount_ = 0;
  int requestCount_ = 0;
};

}  // namespace platform::testing
