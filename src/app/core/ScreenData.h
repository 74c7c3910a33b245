#pragma once

#include <optional>

#include "app/core/AppData.h"
#include "platform/base/Geometry.h"
#include "platform/runtime/DeviceInfo.h"

namespace platform::display {
class Stage;
}

namespace app {

// How the 640-to-768-pixel-wide design is scaled to the device, computed once
// at start; a later rotation or resize changes nothing.
class ScreenData {
 public:
  static constexpr unsigned COMMON_MIN_WIDTH = 640;
  static constexpr unsigned COMMON_MAX_WIDTH = 768;

  struct DeviceSize {
    unsigned width = 0;
    unsigned height = 0;
  };
  // The size the layout is fitted to: on a device (run mode "app" off Windows)
  // the full screen, no taller than its visible part (a system bar takes the
  // rest); otherwise the native stage.
  static DeviceSize deviceSize(const AppData& appData, const platform::display::Stage& stage,
                               const platform::runtime::DeviceInfo& device,
                               std::optional<platform::display::Rect> visibleBounds);

  ScreenData() = default;
  explicit ScreenData(DeviceSize size);

  // The scale of the root view: below 640 pixels it shrinks the design to the device.
  double mScale() const { return mScale_; }
  // The device's pixels against the design, for overlays drawn outside the root view.
  double fScale() const { return fScale_; }
  // The layout's size in design pixels, at (0, 0).
  const platform::display::Rect& viewPort() const { return viewPort_; }
  // A device wider than 768 pixels.
  bool isBig() const { return fScale_ > 1; }

 private:
  double mScale_ = 1;
  double fScale_ = 1;
  platform::display::Rect viewPort_;
};

}  // namespace app
