#pragma once

namespace platform::display {
class Display;
}

namespace platform::runtime {

// The native surface a display is shown on (the Qt window). The app's start
// makes the display and hands it over here; the host paints it when asked and
// feeds it input.
class DisplayHost {
 public:
  virtual ~DisplayHost() = default;
  virtual void attach(display::Display& display) = 0;
  virtual void detach() = 0;
  // The surface size in device pixels.
  virtual int surfaceWidth() const = 0;
  virtual int surfaceHeight() const = 0;
};

}  // namespace platform::runtime
