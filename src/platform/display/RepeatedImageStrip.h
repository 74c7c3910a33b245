#pragma once

#include <memory>

#include "platform/display/Direction.h"
#include "platform/display/SizedDisplayObject.h"
#include "platform/display/Texture.h"

namespace platform::display {

// One texture repeated along x or y to fill a length (a row of stars, a
// dotted rule): a copy at every `step` points (the texture's own length when
// 0), each at the texture's length, the last one cut at the strip's end.
// Across the direction the copies stretch to the strip's size, which starts as
// the texture's. Width and height set the size, not the scale.
class RepeatedImageStrip : public SizedDisplayObject {
 public:
  RepeatedImageStrip(std::shared_ptr<Texture> texture, Direction direction, double length, double step = 0);

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void setTexture(std::shared_ptr<Texture> texture);
  Direction direction() const { return direction_; }
  double length() const { return direction_ == Direction::Horizontal ? ownWidth() : ownHeight(); }
  void setLength(double length);
  // The distance between the starts of two copies.
  double step() const;
  void setStep(double step);
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool on);

  void render(Painter& painter, const RenderState& state) override;
  std::string className() const override { return "RepeatedImageStrip"; }

 private:
  std::shared_ptr<Texture> texture_;
  Direction direction_;
  double step_;
  bool smoothing_ = true;
};

}  // namespace platform::display
