#pragma once

#include <string>

#include "platform/base/Geometry.h"

namespace platform::runtime {

// What the runtime tells of the device. On a desktop run these are settings
// whose defaults make the app behave as on the phone it was made for.
struct DeviceInfo {
  bool isDebugger = false;          // a debugger runtime: diagnostics on
  std::string os = "Linux";         // the runtime's operating-system name
  std::string manufacturer = "Linux";
  int fullScreenWidth = 640;
  int fullScreenHeight = 1136;
  display::Rect visibleBounds{0, 0, 640, 1136};  // the main screen's visible bounds
  double dpi = 326;
};

}  // namespace platform::runtime
