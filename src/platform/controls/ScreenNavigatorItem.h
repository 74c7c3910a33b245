#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform::controls {

// The registration of one screen in a ScreenNavigator: how the screen is made,
// what is set on it at each show, and what its events lead to.
//
// Three ways to make the screen:
// - a class (forClass<T>() or retained(factory)): made on its first show and
//   kept for every later show; never disposed by the navigator on leaving;
// - a factory (fromFactory): called on every show; the screen is disposed when
//   it leaves;
// - an instance (fromInstance): shown itself, never disposed by the navigator.
class ScreenNavigatorItem {
 public:
  using Factory = std::function<std::shared_ptr<display::DisplayObject>()>;
  using Setter = std::function<void(display::DisplayObject& screen)>;
  using EventHandler = std::function<void(display::Event& event)>;
  // An event of the screen leads to another screen's id, or to a function.
  using EventAction = std::variant<std::string, EventHandler>;
  enum class Kind { Class, Factory, Instance };

  template <class T>
  static ScreenNavigatorItem forClass() {
    return retained([] { return std::static_pointer_cast<display::DisplayObject>(std::make_shared<T>()); });
  }
  static ScreenNavigatorItem retained(Factory makeOnce);
  static ScreenNavigatorItem fromFactory(Factory makeEachTime);
  static ScreenNavigatorItem fromInstance(std::shared_ptr<display::DisplayObject> screen);

  ScreenNavigatorItem() = default;
  // For registrations of one's own kind: a factory for Class and Factory, an instance for Instance.
  ScreenNavigatorItem(Kind kind, Factory factory, std::shared_ptr<display::DisplayObject> instance = nullptr)
      : kind_(kind), factory_(std::move(factory)), held_(std::move(instance)) {}
  virtual ~ScreenNavigatorItem() = default;

  Kind kind() const { return kind_; }

  // A value set on the screen at every show, in the order the names were first given.
  ScreenNavigatorItem& setProperty(const std::string& name, Setter setter);
  // When the screen sends `eventType`, show `screenID` (with no data).
  ScreenNavigatorItem& onEvent(const std::string& eventType, std::string screenID);
  // When the screen sends `eventType`, call the handler.
  ScreenNavigatorItem& onEvent(const std::string& eventType, EventHandler handler);
  const std::vector<std::pair<std::string, EventAction>>& events() const { return events_; }

  // The screen for a show: the kept one (made now on the first show of a
  // class), a new one from the factory, or the instance. Null when the
  // registration makes nothing. Properties are set on it.
  std::shared_ptr<display::DisplayObject> getScreen();
  // Whether the navigator keeps the screen after it leaves (and must not dispose it).
  bool retainsScreen() const { return kind_ != Kind::Factory; }
  // The screen a class or instance registration holds now (null before a class's first show).
  const std::shared_ptr<display::DisplayObject>& heldScreen() const { return held_; }

 private:
  Kind kind_ = Kind::Instance;
  Factory factory_;
  std::shared_ptr<display::DisplayObject> held_;
  std::vector<std::pair<std::string, Setter>> properties_;
  std::vector<std::pair<std::string, EventAction>> events_;
};

}  // namespace platform::controls
