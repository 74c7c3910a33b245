#pragma once

#include "platform/display/SizedDisplayObject.h"

namespace platform::display {

// A rectangle of one colour. The colour's own alpha multiplies the object's.
class Quad : public SizedDisplayObject {
 public:
  Quad(double width, double height, Color color = rgb(0xFFFFFF));

  Color color() const { return color_; }
  void setColor(Color c);

  void render(Painter& painter, const RenderState& state) override;
  std::string className() const override { return "Quad"; }

 private:
  Color color_;
};

}  // namespace platform::display
