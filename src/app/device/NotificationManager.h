#pragma once

#include <memory>
#include <string>

#include "platform/base/EventDispatcher.h"
#include "platform/base/Lifetime.h"
#include "platform/base/NativeObject.h"

namespace app {

// The push bridge: when made it reads the device id into the run records, starts
// the push service and listens for "STOP_NOTIFICATION" on "APP_MAIN"; a failure
// on the way is logged and ends that start (the device id then keeps its value).
// Reached through getInstance(); making a second one throws "Error:Singleton Class".
class NotificationManager : public platform::runtime::NativeObject {
 public:
  // The language text of the notifications' title.
  static constexpr std::string_view kTitleTextId = "10000228";
  // The push server: a bare IPv4 address (a setting).
  static inline std::string pushServerAddress = "127.0.0.1";

  static NotificationManager& getInstance();
  static bool exists();

  NotificationManager();
  ~NotificationManager() override;
  NotificationManager(const NotificationManager&) = delete;
  NotificationManager& operator=(const NotificationManager&) = delete;

  void startNotification();
  void stopNotification(platform::display::Event* request = nullptr);

  std::string className() const override { return "NotificationManager"; }

  // What this object listens to, and the closures it guarded, end with it.
  platform::base::Lifetime& lifetime() { return lifetime_; }

 private:
  void onStopRequest(platform::display::Event& event) { stopNotification(&event); }

  std::weak_ptr<platform::display::EventDispatcher> channel_;
  platform::base::Lifetime lifetime_;
};

}  // namespace app
