#pragma once

#include <string>

#include "platform/base/Event.h"
#include "platform/base/Value.h"

namespace app {

// The event of a named channel (MvcEventDispatcher): a type and a data object,
// null by default. Unlike a command event it keeps the flags it is given.
class MvcEvent : public platform::display::Event {
 public:
  using Value = platform::runtime::Value;

  explicit MvcEvent(std::string type, Value data = nullptr, bool bubbles = false, bool cancelable = false);

  bool cancelable() const { return cancelable_; }

  std::string className() const override { return "MvcEvent"; }

 private:
  bool cancelable_;
};

}  // namespace app
