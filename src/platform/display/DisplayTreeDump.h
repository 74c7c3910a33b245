#pragma once

#include <nlohmann/json.hpp>

#include "platform/base/Geometry.h"

namespace platform::display {

class Display;
class DisplayObject;

// What a member sees, as data: the visible objects of the stage and of the
// classic overlay, each with its class, name, bounds in device pixels, its
// visible text when it has one, and its visible children. A scripted run
// writes it; end-to-end tests read it.
class DisplayTreeDump {
 public:
  // {"stage": {...}, "overlay": {...}}, keys in reading order (class, name, bounds,
  // text, children); an object that is not visible is left out.
  static nlohmann::ordered_json dump(const Display& display);
  // One object and its subtree; `toDevice` maps the space of `object`'s stage to device pixels.
  static nlohmann::ordered_json dumpObject(const DisplayObject& object, const Matrix& toDevice);
};

}  // namespace platform::display
