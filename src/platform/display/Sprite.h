#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace platform::display {

// The plain container of the display list.
class Sprite : public DisplayObjectContainer {
 public:
  std::string className() const override { return "Sprite"; }
};

}  // namespace platform::display
