#pragma once

#include "platform/display/Scale3Textures.h"
#include "platform/display/SizedDisplayObject.h"

namespace platform::display {

// A three-slice picture. Across its direction the whole texture stretches to
// the image's size, and the two end regions scale with it so that they keep
// their shape (round caps stay round); along the direction only the middle
// region stretches. Shorter than its two ends, the ends shrink in proportion.
// Width and height set the size, not the scale.
class Scale3Image : public SizedDisplayObject {
 public:
  explicit Scale3Image(Scale3Textures textures);

  const Scale3Textures& textures() const { return textures_; }
  void setTextures(Scale3Textures textures);
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool on);

  void render(Painter& painter, const RenderState& state) override;
  std::string className() const override { return "Scale3Image"; }

 private:
  Scale3Textures textures_;
  bool smoothing_ = true;
};

}  // namespace platform::display
