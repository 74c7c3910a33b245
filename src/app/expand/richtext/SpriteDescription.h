#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "app/expand/richtext/SpriteClass.h"

namespace platform::display {
class DisplayObject;
}

namespace app {

// One picture handed to the rich text field with a text: the picture itself, a
// kind to make it from, or the name of a defined kind; where it stands in that
// text (missing, negative or past the text: at its end); and whether it draws
// as a cached bitmap.
struct SpriteDescription {
  using Source = std::variant<std::shared_ptr<platform::display::DisplayObject>, SpriteClass, std::string>;

  Source src;
  std::optional<int> index;
  bool cache = false;
};

}  // namespace app
