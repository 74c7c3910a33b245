#pragma once

#include <optional>
#include <string>

#include "app/core/AppData.h"

namespace app {

// The values of the packaged configuration file, a JSON text of the form
// {"config": {"deviceID": "test", "showStats": true, "remoteConsole": true}}.
class ConfigData {
 public:
  ConfigData() = default;
  // Reads the file's text (none: the defaults). On Windows, where no push service
  // gives a device id, the file's "deviceID" becomes `appData`'s. A text that does
  // not parse leaves the defaults and says so in one diagnostics line.
  ConfigData(const std::optional<std::string>& configText, AppData& appData);

  bool showStats() const { return showStats_; }
  // The switch of a remote debugging console; kept, though nothing acts on it.
  bool remoteConsole() const { return remoteConsole_; }

 private:
  bool showStats_ = false;
  bool remoteConsole_ = false;
};

}  // namespace app
