#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "platform/display/DisplayObject.h"

namespace app {

// A screen class as the registries pass it around: the identity of the class
// (two values of one class compare equal) and the way to make an instance of it
// without arguments. Registering a class instead of an instance lets the
// navigator make the screen on its first show.
class ScreenClass {
 public:
  using Factory = std::function<std::shared_ptr<platform::display::DisplayObject>()>;

  // The class T; a T that offers a static create() (BaseScreen's subclasses) is made through it.
  template <class T>
  static ScreenClass of() {
    static_assert(std::is_base_of_v<platform::display::DisplayObject, T>, "a screen class makes display objects");
    return ScreenClass(typeid(T), [] {
      if constexpr (requires { T::template create<T>(); })
        return std::static_pointer_cast<platform::display::DisplayObject>(T::template create<T>());
      else
        return std::static_pointer_cast<platform::display::DisplayObject>(std::make_shared<T>());
    });
  }

  ScreenClass(std::type_index type, Factory factory) : type_(type), factory_(std::move(factory)) {}

  std::type_index type() const { return type_; }
  // A new instance of the class.
  std::shared_ptr<platform::display::DisplayObject> make() const { return factory_ ? factory_() : nullptr; }
  const Factory& factory() const { return factory_; }

  bool operator==(const ScreenClass& other) const { return type_ == other.type_; }

 private:
  std::type_index type_;
  Factory factory_;
};

}  // namespace app
