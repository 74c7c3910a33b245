/*
 * Stands in for a window: it reports the size it was given and keeps the display last attached, so
 * a test can ask which one is shown and how often one was attached.
 */
#pragma once

#include "platform/runtime/DisplayHost.h"

namespace platform::testing {

// A window stand-in of a fixed surface size that remembers the display it shows.
class RecordingDisplayHost : public runtime::DisplayHost {
 public:
  RecordingDisplayHost(int width = 640, int height = 1136) : width_(width), height_(height) {}

  void attach(display::Display& display) override {
    attached_ = &display;
    // Detaching doesn't lower the count.
    ++attachCount_;
  }
  void detach() override { attached_ = nullptr; }
  int surfaceWidth() const override { return width_; }
  int surfaceHeight() const override { return height_; }

  void setSurfaceSize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  display::Display* attached() const { return attached_; }
  int attachCount() const { return attachCount_; }

 private:
  int width_;
  int height_;
  // Not owned; null before the first attach and after detach.
  display::Display* attached_ = nullptr;
  int attachCount_ = 0;
};

}  // namespace platform::testing
