#pragma once

#include <string>
#include <string_view>

#include "platform/base/Value.h"
#include "platform/runtime/DeviceInfo.h"

namespace app {

// The device and build facts of the run, made once at start from the run mode
// and what the runtime tells of the device.
class AppData {
 public:
  static constexpr std::string_view DEFAULT_DEVICE_ID = "test";

  AppData() = default;
  AppData(std::string_view modelType, const platform::runtime::DeviceInfo& device);

  // Set by the push service when it starts, and on Windows by the configuration file.
  std::string deviceID{DEFAULT_DEVICE_ID};
  // Set by the start-up on iPhone OS 7 or later, whose status bar overlaps the app.
  bool is_ios7 = false;

  bool isApp() const { return isApp_; }
  bool isWindows() const { return isWindows_; }
  // {"appletoken": deviceID} on iOS, else {"androidtoken": deviceID}: a new object
  // on each read, so it always carries the current device id.
  platform::runtime::Value appToken() const;

 private:
  bool isApp_ = false;
  bool isWindows_ = false;
  bool isIOS_ = false;
};

}  // namespace app
