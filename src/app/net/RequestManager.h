#pragma once

#include <cstdint>
#include <string_view>

#include "platform/runtime/Scheduler.h"

namespace app {

// The busy indicator and the one request time-out that all channels share: each
// request restarts it, and the first reply, failure or time-out after it hides the
// indicator, whichever channel it comes from. The time-out does not cancel the
// request: a reply that comes later is handled as usual. Reached through
// getInstance(); making a second one throws "Singleton Class".
class RequestManager {
 public:
  // The time-out while requests are off, and while they are on.
  static constexpr std::uint32_t TIME_OUT_SHOW = 500;
  static constexpr std::uint32_t TIME_OUT_CLEAR = 20000;
  // The busy indicator's mask barely dims: it is there to keep touches off the interface.
  static constexpr double kMaskAlpha = 0.01;
  // Language id of the time-out notice ("请求超时").
  static constexpr std::string_view kTimeOutTextId = "10000027";

  static RequestManager& getInstance();

  RequestManager();
  ~RequestManager();
  RequestManager(const RequestManager&) = delete;
  RequestManager& operator=(const RequestManager&) = delete;

  // Shows the busy indicator and restarts the time-out, whose length is chosen now
  // from whether requests are on. `action` is the action or the picture's address.
  void request(std::string_view action);
  // Stops the time-out and hides the busy indicator.
  void hideRequest();
  bool timeOutPending() const;

 private:
  void stopTimeOut();
  void onTimeOut();

  platform::runtime::Scheduler* scheduler_ = nullptr;  // the one _timeOutClear was set on
  platform::runtime::TimerId _timeOutClear = 0;
};

}  // namespace app
