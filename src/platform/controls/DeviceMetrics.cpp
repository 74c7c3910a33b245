/*
 * Turns a device's screen size and density into the metrics the kit's looks are chosen by.
 */
#include "platform/controls/DeviceMetrics.h"

#include <cmath>

namespace platform::controls {

DeviceMetrics DeviceMetrics::fromDevice(const runtime::DeviceInfo& device) {
  DeviceMetrics m;
  // A density of 0 or less keeps the default 326, so the division below has a positive divisor.
  m.dpi = device.dpi > 0 ? device.dpi : m.dpi;
  const double diagonalPixels = std::hypot(double(device.fullScreenWidth), double(device.fullScreenHeight));
  // A 1536 x 2048 screen at 326 dpi has a diagonal of 2560 pixels, about 7.9 inches, so it counts
  // as a tablet.
  m.isTablet = diagonalPixels / m.dpi >= kTabletDiagonalInches;
  return m;
}

}  // namespace platform::controls
