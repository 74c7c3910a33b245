/*
 * Keeps one shared Channels record with the named dispatchers and a weak handle to the command
 * bus. A named dispatch finds or makes its channel and sends there; a command dispatch goes to the
 * bus alone, so setEventDispatcher must have run first.
 */
#include "app/utils/MvcEventDispatcher.h"

#include <map>
#include <string>

#include "app/utils/Singleton.h"

namespace app {
namespace {

struct Channels {
  std::weak_ptr<platform::mvc::EventBus> bus;
  std::map<std::string, std::shared_ptr<platform::display::EventDispatcher>, std::less<>> byName;
};

Channels& channels() { return Singleton<Channels>::get(); }

}  // namespace

std::shared_ptr<platform::display::EventDispatcher> MvcEventDispatcher::getInstance(std::string_view name) {
  auto& byName = channels().byName;
  auto it = byName.find(name);
  if (it == byName.end())
    it = byName.emplace(std::string(name), std::make_shared<platform::display::EventDispatcher>()).first;
  return it->second;
}

void MvcEventDispatcher::dispatchEvent(std::string_view name, platform::display::Event& event) {
  getInstance(name)->dispatchEvent(event);
}

void MvcEventDispatcher::setEventDispatcher(const std::shared_ptr<platform::mvc::EventBus>& bus) {
  channels().bus = bus;
}

void MvcEventDispatcher::dispatch(const std::shared_ptr<GameEvent>& event) {
  // The locked pointer holds the bus until its commands have run; a destroyed bus gives null and
  // the event is dropped.
  auto bus = channels().bus.lock();
  if (!bus || !event || !bus->hasEventListener(event->type())) return;
  bus->dispatch(event);
}

}  // namespace app
