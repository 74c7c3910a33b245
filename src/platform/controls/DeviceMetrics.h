#pragma once

#include "platform/runtime/DeviceInfo.h"

namespace platform::controls {

// What the kit needs to know of the device to pick its looks: tablet or phone,
// the screen density and the display list's content scale.
struct DeviceMetrics {
  // A screen whose diagonal reaches this many inches counts as a tablet.
  static constexpr double kTabletDiagonalInches = 5;

  bool isTablet = false;
  double dpi = 326;
  double contentScaleFactor = 1;

  // The facts of a device: its density, and tablet when its full screen is large.
  static DeviceMetrics fromDevice(const runtime::DeviceInfo& device);
};

}  // namespace platform::controls
