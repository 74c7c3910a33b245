#pragma once

#include <string>
#include <utility>

#include "platform/base/NativeObject.h"
#include "platform/display/Texture.h"

namespace app {

// A picture the image picker gave, as its callback's first argument carries it.
class PickedPicture : public platform::runtime::NativeObject {
 public:
  explicit PickedPicture(platform::display::Bitmap picked) : bitmap(std::move(picked)) {}

  platform::display::Bitmap bitmap;

  std::string className() const override { return "PickedPicture"; }
};

}  // namespace app
