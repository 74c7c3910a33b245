/*
 * Plays a camera on the scheduler's clock: start stores the handler and sets a repeating timer,
 * and each tick paints a frame and hands it over.
 */
#include "platform/testing/FakeCamera.h"

#include <utility>

namespace platform::testing {

bool FakeCamera::start(std::size_t index, const runtime::CaptureMode& mode, FrameHandler onFrame) {
  // Comes before the checks, so even a refused start ends a running capture, and a restart counts
  // as a stop.
  stop();
  if (index >= names_.size() || mode.width <= 0 || mode.height <= 0) return false;
  ++startCount_;
  active_ = true;
  index_ = index;
  mode_ = mode;
  onFrame_ = std::move(onFrame);
  // At 25 fps a frame goes out every 40 ms.
  const double fps = mode.fps > 0 ? mode.fps : runtime::CaptureMode::kDefaultFps;
  frameTimer_.replaceRepeating(1000.0 / fps, [this] { sendFrame(); });
  return true;
}

void FakeCamera::stop() {
  if (!active_) return;
  ++stopCount_;
  active_ = false;
  frameTimer_.cancel();
  onFrame_ = nullptr;
}

void FakeCamera::sendFrame() {
  display::Bitmap frame(mode_.width, mode_.height);
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) frame.setPixel(x, y, codeOf(x, y));
  ++framesSent_;
  // The handler may stop the camera; it keeps its own copy for this call.
  const FrameHandler handler = onFrame_;
  if (handler) handler(frame);
}

}  // namespace platform::testing
