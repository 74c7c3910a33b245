#pragma once

#include <memory>

#include "platform/display/Texture.h"
#include "platform/runtime/DisplayHost.h"

class QWidget;

namespace platform::runtime {
class NativeApplication;
}

namespace platform::qt {

struct WindowOptions {
  static constexpr int kDefaultWidth = 640;
  static constexpr int kDefaultHeight = 1136;
  int width = kDefaultWidth;    // the surface, in device pixels
  int height = kDefaultHeight;
  // Shows the surface scaled down when the screen is too small for it (a phone
  // surface is taller than most desktop screens); input is scaled back.
  bool fitToScreen = true;
};

// The phone's screen on the desktop: one widget that paints the attached
// display and turns mouse, touch, keys, activation and closing into the
// display's touches and the application's life cycle. Native widgets (text
// editors, the web view) may be laid over it as children of widget().
class QtWindow : public runtime::DisplayHost {
 public:
  QtWindow(runtime::NativeApplication& application, WindowOptions options = {});
  ~QtWindow() override;
  QtWindow(const QtWindow&) = delete;
  QtWindow& operator=(const QtWindow&) = delete;

  void attach(display::Display& display) override;
  void detach() override;
  int surfaceWidth() const override;
  int surfaceHeight() const override;

  display::Display* display() const;
  void show();
  // The widget, for native children and for input that a script sends.
  QWidget* widget() const;
  // Widget pixels per surface pixel (1 unless the surface was fitted to the screen).
  double viewScale() const;
  // What the window shows, native children included, at the surface size.
  display::Bitmap grab() const;

  // Destroys the widget while the Qt application still exists. The host stays
  // valid for those that hold it (the app's single instances, which end after the
  // widget) but has no surface any more: attach, detach and show do nothing.
  void shutDown();

 private:
  class Canvas;
  WindowOptions options_;
  std::unique_ptr<Canvas> canvas_;
};

}  // namespace platform::qt
