#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"

namespace app {

// Offers display objects to the mediator map as the display list adds and removes them.
class IViewMap {
 public:
  virtual ~IViewMap() = default;
  virtual void addView(const std::shared_ptr<platform::display::DisplayObject>& view) = 0;
  virtual void removeView(const std::shared_ptr<platform::display::DisplayObject>& view) = 0;
};

}  // namespace app
