#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"
#include "platform/display/classic/BitmapData.h"

namespace platform::display {

// A display object showing a BitmapData (the classic Bitmap), one pixel a
// point; it shows the pixels' changes at the next frame.
class BitmapImage : public DisplayObject {
 public:
  explicit BitmapImage(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false);

  const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
  void setBitmapData(std::shared_ptr<BitmapData> data);
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool on);

  void render(Painter& painter, const RenderState& state) override;
  std::string className() const override { return "BitmapImage"; }

 protected:
  Rect localBounds() const override;

 private:
  std::shared_ptr<BitmapData> data_;
  bool smoothing_;
  bool watching_ = false;
  std::shared_ptr<Texture> texture_;
  std::uint64_t textureVersion_ = 0;
};

}  // namespace platform::display
