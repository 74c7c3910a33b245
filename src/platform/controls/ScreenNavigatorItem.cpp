/*
 * Holds the recipe for a screen and applies it at each show. The chained setters fill two ordered
 * lists: getScreen() runs the properties on whatever its kind yields, and the navigator reads the
 * events to wire them.
 */
#include "platform/controls/ScreenNavigatorItem.h"

#include <algorithm>

namespace platform::controls {

ScreenNavigatorItem ScreenNavigatorItem::retained(Factory makeOnce) {
  return ScreenNavigatorItem(Kind::Class, std::move(makeOnce));
}

ScreenNavigatorItem ScreenNavigatorItem::fromFactory(Factory makeEachTime) {
  return ScreenNavigatorItem(Kind::Factory, std::move(makeEachTime));
}

ScreenNavigatorItem ScreenNavigatorItem::fromInstance(std::shared_ptr<display::DisplayObject> screen) {
  return ScreenNavigatorItem(Kind::Instance, nullptr, std::move(screen));
}

ScreenNavigatorItem& ScreenNavigatorItem::setProperty(const std::string& name, Setter setter) {
  // A name given again replaces its setter in place: a, b, then a again still runs a before b.
  auto it = std::find_if(properties_.begin(), properties_.end(), [&](const auto& p) { return p.first == name; });
  if (it != properties_.end())
    it->second = std::move(setter);
  else
    properties_.emplace_back(name, std::move(setter));
  return *this;
}

ScreenNavigatorItem& ScreenNavigatorItem::onEvent(const std::string& eventType, std::string screenID) {
  // Nothing is replaced here: two actions for one event type both stay.
  events_.emplace_back(eventType, EventAction(std::move(screenID)));
  return *this;
}

ScreenNavigatorItem& ScreenNavigatorItem::onEvent(const std::string& eventType, EventHandler handler) {
  events_.emplace_back(eventType, EventAction(std::move(handler)));
  return *this;
}

std::shared_ptr<display::DisplayObject> ScreenNavigatorItem::getScreen() {
  std::shared_ptr<display::DisplayObject> screen;
  switch (kind_) {
    case Kind::Class:
      // A null result is not remembered, so the factory is tried again at the next show.
      if (!held_ && factory_) held_ = factory_();
      screen = held_;
      break;
    case Kind::Factory:
      if (factory_) screen = factory_();
      break;
    case Kind::Instance:
      screen = held_;
      break;
  }
  if (screen)
    for (const auto& [name, set] : properties_)
      if (set) set(*screen);
  return screen;
}

}  // namespace platform::controls
