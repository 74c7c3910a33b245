#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "platform/display/classic/ClassicTextField.h"

namespace platform::display {

class Display;

// The frame statistics box of a debugger run: frames per second and draw
// calls of the last painted frame, white on black at the top left of the
// overlay, at scale 2. It reads the display's figures about twice a second and
// only repaints when they changed, so an idle display stays idle. It shows
// while the display's showStats() is on.
class FrameStatsOverlay : public Sprite {
 public:
  static constexpr double kUpdateMs = 500;
  static constexpr double kScale = 2;

  // Made on the display's overlay: FrameStatsOverlay::addTo(display).
  explicit FrameStatsOverlay(const Display& display);
  static std::shared_ptr<FrameStatsOverlay> addTo(Display& display);

  // Reads the figures now.
  void update();
  const ClassicTextField& field() const { return *field_; }
  std::string className() const override { return "FrameStatsOverlay"; }

 private:
  void onEnterFrame(Event& e);

  const Display& display_;
  std::shared_ptr<ClassicTextField> field_;
  double sinceUpdate_ = 0;
};

}  // namespace platform::display
