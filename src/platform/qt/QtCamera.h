#pragma once

#include <memory>

#include "platform/runtime/Camera.h"

namespace platform::qt {

// The desktop's cameras through QtMultimedia: each frame of the running camera
// is scaled to the asked size and handed over on the loop, no faster than the
// asked rate (by the frames' own time stamps). With no camera attached, or a
// build without QtMultimedia, the list is empty and no start succeeds.
class QtCamera : public runtime::Camera {
 public:
  QtCamera();
  ~QtCamera() override;
  QtCamera(const QtCamera&) = delete;
  QtCamera& operator=(const QtCamera&) = delete;

  std::vector<std::string> names() const override;
  bool start(std::size_t index, const runtime::CaptureMode& mode, FrameHandler onFrame) override;
  void stop() override;
  bool isActive() const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::qt
