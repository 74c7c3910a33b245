/*
 * Turns a screen source, event map and property map into one navigator registration. Each
 * constructor settles the kind of screen first, then passes both maps to addExtras(), which enters
 * them one by one through the base class.
 */
#include "app/expand/BaseScreenNavigatorItem.h"

#include <variant>

namespace app {

BaseScreenNavigatorItem::BaseScreenNavigatorItem(const ScreenClass& screen, const Events& events,
                                                 const Properties& properties)
    : ScreenNavigatorItem(Kind::Class, screen.factory()) {
  addExtras(events, properties);
}

BaseScreenNavigatorItem::BaseScreenNavigatorItem(Factory screen, const Events& events, const Properties& properties)
    : ScreenNavigatorItem(Kind::Factory, std::move(screen)) {
  addExtras(events, properties);
}

BaseScreenNavigatorItem::BaseScreenNavigatorItem(const ScreenManager::ScreenSource& screen, const Events& events,
                                                 const Properties& properties) {
  // The kind is known only once the variant is inspected, so the default-made base part is
  // replaced by assignment. addExtras() has to follow, because the assignment overwrites the whole
  // base part, entries included.
  if (const auto* cls = std::get_if<ScreenClass>(&screen))
    static_cast<ScreenNavigatorItem&>(*this) = ScreenNavigatorItem(Kind::Class, cls->factory());
  else
    static_cast<ScreenNavigatorItem&>(*this) =
        ScreenNavigatorItem(Kind::Instance, nullptr, std::get<ScreenManager::DisplayObjectPtr>(screen));
  addExtras(events, properties);
}

void BaseScreenNavigatorItem::addExtras(const Events& events, const Properties& properties) {
  for (const auto& [type, action] : events) {
    if (const auto* id = std::get_if<std::string>(&action))
      onEvent(type, *id);
    else
      onEvent(type, std::get<EventHandler>(action));
  }
  for (const auto& [name, setter] : properties) setProperty(name, setter);
}

}  // namespace app
