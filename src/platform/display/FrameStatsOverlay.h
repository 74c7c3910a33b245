#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "platform/display/classic/ClassicTextField.h"
#include "platform/runtime/Scheduler.h"

namespace platform::display {

class Display;

// The frame statistics box of a debugger run: frames per second and draw
// calls of the last painted frame, white on black at the top left of the
// overlay, at scale 2. While the display's showStats() is on it reads the
// figures twice a second on a timer (not every frame, which would keep frames
// coming) and repaints only when they changed, so an idle display stays idle.
class FrameStatsOverlay : public Sprite {
 public:
  static constexpr double kUpdateMs = 500;
  static constexpr double kScale = 2;

  // Made on the display's overlay: FrameStatsOverlay::addTo(display).
  explicit FrameStatsOverlay(Display& display);
  static std::shared_ptr<FrameStatsOverlay> addTo(Display& display);

  // Reads the figures now.
  void update();
  const ClassicTextField& field() const { return *field_; }
  std::string className() const override { return "FrameStatsOverlay"; }

 private:
  void onShowStatsChange(Event& e);

  const Display& display_;
  std::shared_ptr<ClassicTextField> field_;
  runtime::TimerSlot timer_;
};

}  // namespace platform::display
