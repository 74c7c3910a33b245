#pragma once

#include <functional>
#include <string_view>

#include "platform/base/Value.h"
#include "platform/runtime/NetworkProbe.h"

namespace app {

// Decides at start whether the app runs online or offline, finishes the start-up
// either way, and checks the network again after every request that failed on it.
// Offline means requests are off (BaseMediator::can_request false): the data store is
// the copy saved under "LOGIN", bound setters get stored values at once and the
// server client's time-out is short. Requests still go out; every reply turns them on.
//
// The probe is the runtime's network-availability probe. Making the manager
// (getInstance) starts the start-up check; a second construction throws
// "Error:singleton class".
class NetCheckManager {
 public:
  using Value = platform::runtime::Value;

  static constexpr std::string_view kSingletonError = "Error:singleton class";

  // What the start-up finishes with beyond this class, set by the classes that own it;
  // an unset hook does nothing. Held apart from the manager, so that it can be set
  // before the manager is made; it ends with the run's other single instances.
  struct Hooks {
    // Starts the location manager (GpsManager); run only as an app off Windows.
    std::function<void()> startLocation;
  };
  static Hooks& hooks();

  static NetCheckManager& getInstance();
  // The manager when it has been made, else null: a failure before the start-up
  // check leaves the decision to that check.
  static NetCheckManager* existing();

  NetCheckManager();
  ~NetCheckManager();
  NetCheckManager(const NetCheckManager&) = delete;
  NetCheckManager& operator=(const NetCheckManager&) = delete;

  // Keeps `timeOutFunVector` (an array of functions, or null), replacing the list kept
  // before, and checks again; the next report acts on the latest list only.
  void checkNet(Value timeOutFunVector = Value::null());

  // Whether the start-up check has reported.
  bool started() const { return started_; }

 private:
  void onStartReport(bool available, std::string_view code);
  void onReCheckReport(bool available);

  platform::runtime::NetworkProbe* probe_ = nullptr;
  platform::runtime::NetworkProbe::ListenerId startListener_ = 0;
  platform::runtime::NetworkProbe::ListenerId reCheckListener_ = 0;
  Value _timeOutFunVector = Value::null();
  bool started_ = false;
};

}  // namespace app
