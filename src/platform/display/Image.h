#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform::display {

// A texture on the display. The image takes the texture's logical size (its
// frame, for a trimmed atlas entry) when made; swapping the texture keeps the
// image's size, the new picture stretched over it, until readjustSize().
// Setting width or height scales the image, as for any display object.
class Image : public DisplayObject {
 public:
  explicit Image(std::shared_ptr<Texture> texture);

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void setTexture(std::shared_ptr<Texture> texture);
  // Takes the size of the current texture.
  void readjustSize();

  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool on);

  void render(Painter& painter, const RenderState& state) override;
  std::string className() const override { return "Image"; }

 protected:
  Rect localBounds() const override { return {0, 0, width_, height_}; }

 private:
  std::shared_ptr<Texture> texture_;
  double width_ = 0;
  double height_ = 0;
  bool smoothing_ = true;
};

}  // namespace platform::display
