/*
 * Reads two switches and, on Windows, the device id from JSON text; appData must be built
 * beforehand, because isWindows() decides whether its id is replaced.
 */
#include "app/core/ConfigData.h"

#include <stdexcept>

#include "app/utils/Log.h"
#include "app/utils/MyJson.h"

namespace app {

ConfigData::ConfigData(const std::optional<std::string>& configText, AppData& appData) {
  if (!configText) return;
  platform::runtime::Value file;
  try {
    file = MyJson::parse(*configText);
  } catch (const std::runtime_error& e) {
    Log::print("ConfigData", "the configuration file does not parse, defaults kept:", e.what());
    // Parsing comes before any assignment, so appData also keeps its device id here.
    return;
  }
  const auto config = file["config"];
  const auto deviceID = config["deviceID"];
  if (appData.isWindows() && !deviceID.isNullish()) appData.deviceID = deviceID.toString();
  showStats_ = config["showStats"].toBoolean();
  remoteConsole_ = config["remoteConsole"].toBoolean();
}

}  // namespace app
