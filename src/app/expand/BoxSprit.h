#pragma once

#include <memory>

#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TiledImage.h"

namespace app {

// The background of a box outside the form table: a body, a light weave over
// it and a rim on top, each a little inside the one below.
class BoxSprit : public platform::display::Sprite {
 public:
  explicit BoxSprit(double w = 450, double h = 300);

  void setSize(double w, double h);
  void setWidth(double w) override;
  void setHeight(double h) override;

  std::string className() const override { return "BoxSprit"; }

 private:
  std::shared_ptr<platform::display::Scale9Image> bottom_;
  std::shared_ptr<platform::display::TiledImage> middle_;
  std::shared_ptr<platform::display::Scale9Image> top_;
};

}  // namespace app
