#pragma once

#include "platform/display/Scale9Textures.h"
#include "platform/display/SizedDisplayObject.h"

namespace platform::display {

// A nine-slice picture: the corners keep their size, the top and bottom edges
// stretch across, the left and right edges stretch down, and the centre
// stretches both ways. Width and height set the size, not the scale. Smaller
// than its corners, the picture shrinks them in proportion on that axis.
class Scale9Image : public SizedDisplayObject {
 public:
  explicit Scale9Image(Scale9Textures textures);
  Scale9Image(std::shared_ptr<Texture> texture, Rect grid) : Scale9Image(Scale9Textures{std::move(texture), grid}) {}

  const Scale9Textures& textures() const { return textures_; }
  void setTextures(Scale9Textures textures);
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool on);

  void render(Painter& painter, const RenderState& state) override;
  std::string className() const override { return "Scale9Image"; }

 private:
  Scale9Textures textures_;
  bool smoothing_ = true;
};

}  // namespace platform::display
