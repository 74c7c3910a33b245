#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Bitmap.h"

namespace platform::runtime {

// What a camera is asked to deliver: frames of this size (the device's picture
// scaled to it) at about this rate.
struct CaptureMode {
  static constexpr double kDefaultFps = 24;
  int width = 0;
  int height = 0;
  double fps = kDefaultFps;  // 0 or less: the default rate
};

// The device's cameras, one running at a time. Frames arrive on the loop, one
// bitmap each; a live picture re-uploads them into its texture
// (display::Texture::upload). Stopping releases the device.
class Camera {
 public:
  using FrameHandler = std::function<void(const display::Bitmap& frame)>;

  virtual ~Camera() = default;
  // The cameras' names; a camera's index in this list selects it.
  virtual std::vector<std::string> names() const = 0;
  // Stops a running camera, then starts the one at `index`. False, with nothing
  // started, when there is no such camera or it cannot run.
  virtual bool start(std::size_t index, const CaptureMode& mode, FrameHandler onFrame) = 0;
  virtual void stop() = 0;
  virtual bool isActive() const = 0;
};

}  // namespace platform::runtime
