#pragma once

#include "platform/display/DisplayObject.h"

namespace platform::display {

// A leaf that has a size of its own (a quad, a tiled or sliced picture):
// setting its width or height changes that size, not its scale, and the
// subclass draws to fit it. Under a scale, the size is set so that the
// unrotated width and height in the parent come out as asked.
class SizedDisplayObject : public DisplayObject {
 public:
  SizedDisplayObject(double width, double height);

  // The size in the object's own space, before scale.
  double ownWidth() const { return width_; }
  double ownHeight() const { return height_; }
  void setSize(double width, double height);

  void setWidth(double w) override;
  void setHeight(double h) override;

  std::string className() const override { return "SizedDisplayObject"; }

 protected:
  Rect localBounds() const override { return {0, 0, width_, height_}; }

 private:
  double width_;
  double height_;
};

}  // namespace platform::display
