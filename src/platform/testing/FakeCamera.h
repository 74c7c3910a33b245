#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/Camera.h"
#include "platform/runtime/Scheduler.h"

namespace platform::testing {

// Cameras that film a test card: every pixel of a frame holds its own
// coordinates (codeOf), so a test can tell where each point of the picture
// went. A started camera sends one frame every 1000 / fps ms of the scheduler.
class FakeCamera : public runtime::Camera {
 public:
  explicit FakeCamera(runtime::Scheduler& scheduler) : frameTimer_(scheduler) {}

  // The pixel at (x, y) of every frame: opaque, x in bits 12-23, y in bits 0-11.
  static constexpr std::uint32_t codeOf(int x, int y) {
    return 0xFF000000u | (std::uint32_t(x & 0xFFF) << 12) | std::uint32_t(y & 0xFFF);
  }

  std::vector<std::string> names() const override { return names_; }
  bool start(std::size_t index, const runtime::CaptureMode& mode, FrameHandler onFrame) override;
  void stop() override;
  bool isActive() const override { return active_; }

  void setNames(std::vector<std::string> names) { names_ = std::move(names); }
  // The camera and mode of the latest start that succeeded.
  std::size_t activeIndex() const { return index_; }
  const runtime::CaptureMode& mode() const { return mode_; }
  int startCount() const { return startCount_; }
  int stopCount() const { return stopCount_; }
  int framesSent() const { return framesSent_; }

 private:
  void sendFrame();

  runtime::TimerSlot frameTimer_;
  std::vector<std::string> names_{"Back", "Front"};
  FrameHandler onFrame_;
  runtime::CaptureMode mode_;
  std::size_t index_ = 0;
  bool active_ = false;
  int startCount_ = 0;
  int stopCount_ = 0;
  int framesSent_ = 0;
};

}  // namespace platform::testing
