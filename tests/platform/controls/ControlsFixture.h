#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/KitDefaults.h"
#include "platform/controls/ValidationQueue.h"
#include "platform/display/Display.h"
#include "platform/display/Stage.h"
#include "platform/testing/FixedTextEngine.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/testing/TestRuntime.h"

namespace platform::controls::test {

// A stage on a virtual clock for driving controls: the fake runtime, a display
// of kWidth x kHeight design pixels, a text engine of fixed metrics (the same
// sizes on every machine; a fixture that needs real glyphs installs the Qt
// engine over it), captured diagnostics lines, and helpers for synthetic
// touches and frames. The kit's defaults, the text engine and the diagnostics
// sink are put back after each test.
class ControlsFixture : public ::testing::Test {
 protected:
  static constexpr double kWidth = 640;
  static constexpr double kHeight = 1136;
  static constexpr double kFrameMs = 1000.0 / 60;

  ControlsFixture() : previousTextEngine_(display::TextEngine::instance()) {
    display::TextEngine::setInstance(&textEngine_);
    previousSink_ = runtime::setDiagnosticSink([this](std::string_view line) { diagnostics.emplace_back(line); });
  }
  ~ControlsFixture() override {
    runtime::setDiagnosticSink(previousSink_);
    KitDefaults::reset();
    display::TextEngine::setInstance(previousTextEngine_);
  }

  const std::shared_ptr<display::Stage>& stage() const { return display.stage(); }
  double now() const { return rt.scheduler.now(); }
  // Runs what falls due in the next `ms` milliseconds (frames included).
  void advance(double ms) { rt.advance(ms); }
  // Runs one frame.
  void frame() { rt.advance(kFrameMs); }
  // Runs `n` frames, one at a time.
  void advanceFrames(int n) {
    for (int i = 0; i < n; ++i) rt.advance(kFrameMs);
  }
  void validateAll() {
    if (auto* q = ValidationQueue::current()) q->validateNow();
  }
  // Whether a diagnostics line containing `text` was written.
  bool logged(std::string_view text) const {
    for (const auto& line : diagnostics)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  // Adds to the stage and returns the object, for chaining.
  template <class T>
  std::shared_ptr<T> add(std::shared_ptr<T> object) {
    stage()->addChild(object);
    return object;
  }

  void touchBegan(double x, double y, int id = 1) { stage()->touchBegan(id, x, y, now()); }
  void touchMoved(double x, double y, int id = 1) { stage()->touchMoved(id, x, y, now()); }
  void touchEnded(double x, double y, int id = 1) { stage()->touchEnded(id, x, y, now()); }
  void tap(double x, double y, int id = 1) {
    touchBegan(x, y, id);
    touchEnded(x, y, id);
  }
  // A finger from one point to another in `steps` moves one frame apart; it
  // rests `holdMs` at the end before it lets go (a rest of 100 ms or more
  // means no throw).
  void drag(double x0, double y0, double x1, double y1, int steps = 10, double holdMs = 0, int id = 1) {
    touchBegan(x0, y0, id);
    for (int i = 1; i <= steps; ++i) {
      frame();
      touchMoved(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, id);
    }
    if (holdMs > 0) advance(holdMs);
    touchEnded(x1, y1, id);
  }

  platform::testing::TestRuntime rt;
  display::Display display{rt.scheduler, {0, 0, kWidth, kHeight}, kWidth, kHeight};
  std::vector<std::string> diagnostics;

 private:
  platform::testing::FixedTextEngine textEngine_;
  display::TextEngine* previousTextEngine_;
  runtime::DiagnosticSink previousSink_;
};

}  // namespace platform::controls::test
