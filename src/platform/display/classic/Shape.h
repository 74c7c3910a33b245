#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/classic/Graphics.h"

namespace platform::display {

// A classic vector shape: what its graphics draw. It takes touches where it is
// filled, and passes them to its parent like any leaf.
class Shape : public DisplayObject {
 public:
  Shape() : graphics_(this) {}

  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }

  DisplayObject* hitTest(Point local) override {
    return visible() && touchable() && graphics_.hits(local) ? this : nullptr;
  }
  void render(Painter& painter, const RenderState& state) override { graphics_.render(painter, state); }
  std::string className() const override { return "Shape"; }

 protected:
  Rect localBounds() const override { return graphics_.bounds(); }

 private:
  Graphics graphics_;
};

}  // namespace platform::display
