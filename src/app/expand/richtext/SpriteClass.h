#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform::display {
class DisplayObject;
}

namespace app {

// A named kind of picture the rich text field can make by itself, such as the
// emoticon "face7". Pictures named by text are only ever made from the kinds
// defined here in code, so text from outside can never choose what is built.
struct SpriteClass {
  using Factory = std::function<std::shared_ptr<platform::display::DisplayObject>()>;

  std::string name;
  Factory make;

  // Adds or replaces the kind of this name.
  static void define(SpriteClass kind);
  // The kind of this name, or nothing.
  static std::optional<SpriteClass> find(std::string_view name);
};

}  // namespace app
