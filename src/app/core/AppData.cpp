/*
 * Derives the run's platform flags from the run mode and device strings, and picks the token's key
 * by them.
 */
#include "app/core/AppData.h"

#include "app/core/ConfigType.h"

namespace app {

// Both searches are case-sensitive substring matches: an os of "Windows 10" sets isWindows_.
AppData::AppData(std::string_view modelType, const platform::runtime::DeviceInfo& device)
    : isApp_(modelType == ConfigType::MODEL_APP),
      isWindows_(device.os.find("Windows") != std::string::npos),
      isIOS_(device.manufacturer.find("iOS") != std::string::npos) {}

platform::runtime::Value AppData::appToken() const {
  return platform::runtime::Value::object({{isIOS_ ? "appletoken" : "androidtoken", deviceID}});
}

}  // namespace app
