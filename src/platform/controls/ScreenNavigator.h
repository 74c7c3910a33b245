#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Value.h"
#include "platform/controls/Control.h"
#include "platform/controls/ScreenNavigatorItem.h"

namespace platform::controls {

// Shows one registered screen at a time, by id.
//
// showScreen(id, data): an empty id does nothing; an id never registered
// writes a diagnostics line and shows nothing; the active id returns the
// active screen and changes nothing (its data stays). While a transition runs,
// the id becomes the next one to show when it ends (replacing one queued
// before) and its data is dropped. Otherwise the active screen starts to leave,
// the new screen gets its id, owner and data (null when none is given), is
// added and validated, and the transition runs from the leaving screen to it.
// Events: "transitionStart", then the transition, then "change"; when the
// transition ends, "transitionComplete". Without a transition the whole show,
// its end included, happens inside showScreen().
//
// Size: a width or height set from outside is reported as the navigator's and
// given to the active screen; a dimension not set follows the active screen.
// Every change of size sends "resize", so an enclosing container can follow.
class ScreenNavigator : public Control {
 public:
  static constexpr std::string_view TRANSITION_START = "transitionStart";
  static constexpr std::string_view TRANSITION_COMPLETE = "transitionComplete";
  static constexpr std::string_view CLEAR = "clear";

  // Moves from the leaving screen (null on a first show) to the new one and
  // calls `done` once; may call it at once.
  using Transition = std::function<void(std::shared_ptr<display::DisplayObject> oldScreen,
                                        std::shared_ptr<display::DisplayObject> newScreen, std::function<void()> done)>;

  ScreenNavigator();
  ~ScreenNavigator() override;

  // Registration. Adding under an id already used replaces that registration.
  void addScreen(const std::string& id, ScreenNavigatorItem item);
  void addScreen(const std::string& id, std::shared_ptr<ScreenNavigatorItem> item);
  // Removes a registration; its screen is cleared first when it is the active one.
  void removeScreen(const std::string& id);
  void removeAllScreens();
  bool hasScreen(const std::string& id) const { return items_.count(id) != 0; }
  std::shared_ptr<ScreenNavigatorItem> getScreen(const std::string& id) const;
  std::vector<std::string> getScreenIDs() const;

  // Returns the screen shown (or the active one for the active id); null when nothing was shown.
  std::shared_ptr<display::DisplayObject> showScreen(std::string_view id, runtime::Value data = runtime::Value::null());
  // Takes the active screen away at once; while a transition runs, once it has ended.
  void clearScreen();

  const std::shared_ptr<display::DisplayObject>& activeScreen() const { return activeScreen_; }
  const std::string& activeScreenID() const { return activeScreenID_; }
  bool isTransitionActive() const { return transitionRunning_; }
  // The id waiting for the running transition to end; empty when none.
  const std::string& nextScreenID() const { return nextScreenID_; }

  const Transition& transition() const { return transition_; }
  // An empty transition switches at once.
  void setTransition(Transition t) { transition_ = std::move(t); }

  void dispose() override;
  std::string className() const override { return "ScreenNavigator"; }

 protected:
  void draw() override;
  // The end of a transition: the leaving screen goes (disposed when its
  // registration does not keep it), then a pending clear or the queued id runs,
  // else the active screen is told it is shown. A subclass that adds steps
  // calls this first.
  virtual void transitionComplete();

 private:
  void wire(const std::shared_ptr<display::DisplayObject>& screen, ScreenNavigatorItem& item);
  void unwire();
  void onScreenResize(display::Event& e);
  void removeLeavingScreen();
  void takeAway(const std::shared_ptr<display::DisplayObject>& screen, bool dispose);

  std::map<std::string, std::shared_ptr<ScreenNavigatorItem>, std::less<>> items_;
  std::shared_ptr<display::DisplayObject> activeScreen_;
  std::string activeScreenID_;
  bool activeDisposes_ = false;
  std::shared_ptr<display::DisplayObject> leavingScreen_;
  bool leavingDisposes_ = false;
  bool transitionRunning_ = false;
  std::string nextScreenID_;
  bool clearPending_ = false;
  // The active screen's events that this navigator acts on.
  std::vector<base::Subscription> wiring_;
  Transition transition_;
  // A transition that ends after this navigator is disposed or gone does nothing.
  base::Lifetime transitions_;
};

}  // namespace platform::controls
