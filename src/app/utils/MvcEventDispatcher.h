#pragma once

#include <memory>
#include <string_view>

#include "app/event/GameEvent.h"
#include "platform/base/EventDispatcher.h"
#include "platform/mvc/EventBus.h"

namespace app {

// Named event channels, and the way code outside mediators starts commands.
// All state is class-level: a channel per name, made on first use and kept for
// the run, and the handle of the context's event bus, which the start
// configuration hands over before any view exists.
class MvcEventDispatcher {
 public:
  // The channel between the application and the native-service bridges.
  static constexpr std::string_view APP_MAIN = "APP_MAIN";

  MvcEventDispatcher() = delete;

  // The channel of that name, made on first use.
  static std::shared_ptr<platform::display::EventDispatcher> getInstance(std::string_view name);
  // Sends the event on the named channel; its listeners run at once.
  static void dispatchEvent(std::string_view name, platform::display::Event& event);

  // The context's event bus (held weakly: it lives with the context).
  static void setEventDispatcher(const std::shared_ptr<platform::mvc::EventBus>& bus);
  // Sends a command event to the bus, unless the bus is not handed over yet or no
  // command is mapped to the event's type; the commands run before it returns.
  // Unlike a mediator's dispatch it adds nothing to the data and ignores
  // "backAndNoRequest".
  static void dispatch(const std::shared_ptr<GameEvent>& event);

};

}  // namespace app
