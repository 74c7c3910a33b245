#pragma once

#include <memory>

#include "platform/base/Geometry.h"
#include "platform/display/Texture.h"

namespace platform::display {

// A texture cut for nine-slice drawing: `grid` is the stretchable centre, in
// the texture's points; what lies left, right, above and below it are the
// fixed edges. A theme keeps one per picture and shares it between images.
struct Scale9Textures {
  std::shared_ptr<Texture> texture;
  Rect grid;
};

}  // namespace platform::display
