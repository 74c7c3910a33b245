#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "app/core/ScreenClass.h"
#include "app/core/ScreenManager.h"
#include "platform/controls/ScreenNavigatorItem.h"

namespace app {

// The registration of one screen in a BaseScreenNavigator. The screen is a
// class (made on its first show and kept, never disposed by the navigator), a
// factory function (called for each show; its screen is disposed on leaving),
// or a display object (shown itself). `events` maps an event the screen sends
// to a listener or to the id of a screen to show; `properties` are set on the
// screen at each show.
class BaseScreenNavigatorItem : public platform::controls::ScreenNavigatorItem {
 public:
  using Events = std::map<std::string, EventAction>;
  using Properties = std::map<std::string, Setter>;

  // No screen: the navigator shows nothing for it.
  BaseScreenNavigatorItem() = default;
  explicit BaseScreenNavigatorItem(const ScreenClass& screen, const Events& events = {},
                                   const Properties& properties = {});
  explicit BaseScreenNavigatorItem(Factory screen, const Events& events = {}, const Properties& properties = {});
  template <class T>
    requires std::is_base_of_v<platform::display::DisplayObject, T>
  explicit BaseScreenNavigatorItem(std::shared_ptr<T> screen, const Events& events = {},
                                   const Properties& properties = {})
      : ScreenNavigatorItem(Kind::Instance, nullptr, std::move(screen)) {
    addExtras(events, properties);
  }
  // What ScreenManager::generateScreen returns: a class or a screen.
  explicit BaseScreenNavigatorItem(const ScreenManager::ScreenSource& screen, const Events& events = {},
                                   const Properties& properties = {});

 private:
  void addExtras(const Events& events, const Properties& properties);
};

}  // namespace app
