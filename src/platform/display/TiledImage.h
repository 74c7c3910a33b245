#pragma once

#include <memory>

#include "platform/display/SizedDisplayObject.h"
#include "platform/display/Texture.h"

namespace platform::display {

// A texture repeated from the top-left corner over the image's size, each
// copy the texture's size times the tile scale; the copies at the right and
// bottom edges are cut. Width and height set the area, not the scale.
class TiledImage : public SizedDisplayObject {
 public:
  explicit TiledImage(std::shared_ptr<Texture> texture, double tileScale = 1.0);

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void setTexture(std::shared_ptr<Texture> texture);
  double tileScale() const { return tileScale_; }
  void setTileScale(double scale);
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool on);

  void render(Painter& painter, const RenderState& state) override;
  std::string className() const override { return "TiledImage"; }

 private:
  std::shared_ptr<Texture> texture_;
  double tileScale_;
  bool smoothing_ = true;
};

}  // namespace platform::display
