#pragma once

#include <memory>

#include "platform/display/Direction.h"
#include "platform/display/Texture.h"

namespace platform::display {

// A texture cut for three-slice drawing along one direction: the first
// region is fixed, the second stretches, and the rest of the texture is the
// fixed third region. Sizes are in the texture's points.
struct Scale3Textures {
  std::shared_ptr<Texture> texture;
  double firstRegionSize = 0;
  double secondRegionSize = 0;
  Direction direction = Direction::Horizontal;
};

}  // namespace platform::display
