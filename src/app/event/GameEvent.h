#pragma once

#include <string>

#include "platform/base/Event.h"
#include "platform/base/Value.h"

namespace app {

// The base of every command event: a type and an untyped data object (null when
// not given). The flags of the constructor are taken and ignored: a command event
// never bubbles and is never cancelable, whatever its sender asks.
class GameEvent : public platform::display::Event {
 public:
  using Value = platform::runtime::Value;

  explicit GameEvent(std::string type = {}, Value data = nullptr, bool bubbles = false, bool cancelable = false);

  bool cancelable() const { return false; }

  std::string className() const override { return "GameEvent"; }
};

}  // namespace app
