/*
 * Moves between screens in two halves around transitionRunning_. showScreen turns the active
 * screen into the leaving one, adds and wires the new one and starts the transition;
 * transitionComplete takes the old one away and carries out what was asked for meanwhile. Of those
 * requests the later wins: queueing an id cancels a pending clear, and a clear empties the queued
 * id. draw() settles the size between navigator and active screen.
 */
#include "platform/controls/ScreenNavigator.h"

#include <cmath>
#include <utility>

#include "platform/controls/Screen.h"
#include "platform/controls/ValidationQueue.h"
#include "platform/runtime/Diagnostics.h"

namespace platform::controls {

ScreenNavigator::ScreenNavigator() {
  // Measured once on arrival, even before a screen is shown.
  invalidate();
}

ScreenNavigator::~ScreenNavigator() = default;

void ScreenNavigator::addScreen(const std::string& id, ScreenNavigatorItem item) {
  addScreen(id, std::make_shared<ScreenNavigatorItem>(std::move(item)));
}

void ScreenNavigator::addScreen(const std::string& id, std::shared_ptr<ScreenNavigatorItem> item) {
  if (!item) return;
  // A screen already shown from a replaced registration stays up with its old wiring.
  items_[id] = std::move(item);
}

void ScreenNavigator::removeScreen(const std::string& id) {
  // While a transition runs only the registration goes; the active screen stays.
  if (id == activeScreenID_ && activeScreen_ && !transitionRunning_) clearScreen();
  items_.erase(id);
}

void ScreenNavigator::removeAllScreens() {
  if (!transitionRunning_) clearScreen();
  items_.clear();
}

std::shared_ptr<ScreenNavigatorItem> ScreenNavigator::getScreen(const std::string& id) const {
  auto it = items_.find(id);
  return it == items_.end() ? nullptr : it->second;
}

std::vector<std::string> ScreenNavigator::getScreenIDs() const {
  std::vector<std::string> ids;
  ids.reserve(items_.size());
  for (const auto& [id, item] : items_) ids.push_back(id);
  return ids;
}

std::shared_ptr<display::DisplayObject> ScreenNavigator::showScreen(std::string_view id, runtime::Value data) {
  if (id.empty()) return nullptr;
  auto found = items_.find(id);
  if (found == items_.end()) {
    // Thrown at the caller, this would end the run; a line in the log is enough.
    runtime::writeDiagnostic("ScreenNavigator: Screen with id '" + std::string(id) +
                             "' cannot be shown because it has not been defined.");
    return nullptr;
  }
  if (id == activeScreenID_ && activeScreen_) return activeScreen_;
  if (transitionRunning_) {
    nextScreenID_ = id;
    clearPending_ = false;
    return nullptr;
  }

  // An own reference, since code run by getScreen() or by a listener may replace or erase the
  // registration while it is still needed below.
  const std::shared_ptr<ScreenNavigatorItem> item = found->second;
  // Nothing has changed yet, so a registration that makes no screen leaves the active one in
  // place.
  std::shared_ptr<display::DisplayObject> screen = item->getScreen();
  if (!screen) {
    runtime::writeDiagnostic("ScreenNavigator: the registration of '" + std::string(id) + "' gave no screen to show");
    return nullptr;
  }

  const bool sameScreen = screen == activeScreen_;
  if (sameScreen) {
    // One instance registered under two ids: it stays, under its new id, with no transition.
    unwire();
  } else if (activeScreen_) {
    // From here the leaving screen's events lead nowhere, so a second tap on it cannot start
    // another show.
    unwire();
    leavingScreen_ = std::exchange(activeScreen_, nullptr);
    // Saved before activeDisposes_ is overwritten for the new screen. Going from a factory screen
    // to a kept one gives leavingDisposes_ true and activeDisposes_ false.
    leavingDisposes_ = activeDisposes_;
  }
  // Set before the screen is touched or added, so a showScreen() or clearScreen() called from its
  // code or from a listener is queued instead of starting inside this one.
  transitionRunning_ = true;

  if (auto* s = dynamic_cast<Screen*>(screen.get())) {
    s->setScreenID(std::string(id));
    s->setOwner(this);
    s->setData(std::move(data));
  }
  activeScreen_ = screen;
  activeScreenID_ = id;
  activeDisposes_ = !item->retainsScreen();
  wire(screen, *item);
  screen->addEventListener(display::Event::RESIZE, this, &ScreenNavigator::onScreenResize);
  if (screen->parent() != this) addChild(screen);

  // The new screen draws before the transition shows it.
  invalidate(INVALIDATION_FLAG_SELECTED);
  if (stage())
    if (auto* queue = ValidationQueue::current(); queue && !queue->isValidating()) queue->validateNow();

  dispatchEventWith(TRANSITION_START);
  // The flag is shared by all copies of done, so a transition that calls it twice completes once.
  // The guard makes it do nothing after dispose() ends transitions_.
  auto ended = std::make_shared<bool>(false);
  std::function<void()> done = base::guard(transitions_, [this, ended] {
    if (*ended) return;
    *ended = true;
    transitionComplete();
  });
  if (transition_ && !sameScreen)
    transition_(leavingScreen_, screen, done);
  else
    done();
  // When done has already run, as it has without a transition, CHANGE follows TRANSITION_COMPLETE.
  dispatchEventWith(display::Event::CHANGE);
  return screen;
}

void ScreenNavigator::transitionComplete() {
  // Cleared first, or the clearScreen() and showScreen() calls below would only queue themselves
  // again.
  transitionRunning_ = false;
  removeLeavingScreen();
  dispatchEventWith(TRANSITION_COMPLETE);
  if (clearPending_) {
    clearPending_ = false;
    nextScreenID_.clear();
    clearScreen();
    return;
  }
  const std::string next = std::exchange(nextScreenID_, {});
  // If C and then D were asked for while B was coming in, D is shown now, with null data, and B
  // never gets shown().
  if (!next.empty() && next != activeScreenID_) {
    showScreen(next);
    return;
  }
  if (auto* s = dynamic_cast<Screen*>(activeScreen_.get())) s->shown();
}

void ScreenNavigator::clearScreen() {
  if (transitionRunning_) {
    clearPending_ = true;
    nextScreenID_.clear();
    return;
  }
  if (!activeScreen_) return;
  // The state is emptied before the screen is removed, so listeners that run during the removal or
  // on CLEAR find no active screen.
  auto screen = std::exchange(activeScreen_, nullptr);
  activeScreenID_.clear();
  unwire();
  takeAway(screen, activeDisposes_);
  invalidate(INVALIDATION_FLAG_SIZE);
  dispatchEventWith(CLEAR);
}

void ScreenNavigator::removeLeavingScreen() {
  if (!leavingScreen_) return;
  takeAway(std::exchange(leavingScreen_, nullptr), leavingDisposes_);
}

void ScreenNavigator::takeAway(const std::shared_ptr<display::DisplayObject>& screen, bool dispose) {
  // The listener goes before the removal and disposal, so a resize they cause does not reach this
  // navigator.
  screen->removeEventListener(display::Event::RESIZE, this, &ScreenNavigator::onScreenResize);
  // Straight through the container: a screen's own removeFromParent() is for its own callers.
  if (screen->parent() == this) removeChild(screen.get());
  if (dispose) screen->dispose();
}

void ScreenNavigator::wire(const std::shared_ptr<display::DisplayObject>& screen, ScreenNavigatorItem& item) {
  // The closures copy the id or handler, so the wiring outlives a removed registration. An empty
  // handler is skipped.
  for (const auto& [type, action] : item.events()) {
    if (const auto* target = std::get_if<std::string>(&action)) {
      wiring_.push_back(screen->addEventListener(type, [this, next = *target](display::Event&) { showScreen(next); }));
    } else if (const auto& handler = std::get<ScreenNavigatorItem::EventHandler>(action)) {
      wiring_.push_back(screen->addEventListener(type, [handler](display::Event& e) { handler(e); }));
    }
  }
}

void ScreenNavigator::unwire() { wiring_.clear(); }

void ScreenNavigator::onScreenResize(display::Event& e) {
  // A leaving screen still has this listener until it is taken away, but its size no longer
  // counts.
  if (e.target() == activeScreen_.get()) invalidate(INVALIDATION_FLAG_SIZE);
}

void ScreenNavigator::draw() {
  // The copy keeps the screen alive if validating it changes the active screen.
  const auto screen = activeScreen_;
  double measuredWidth = 0, measuredHeight = 0;
  if (screen) {
    auto* control = dynamic_cast<Control*>(screen.get());
    const auto giveSize = [&] {
      if (!control) return;
      if (!std::isnan(explicitWidth())) control->setWidth(explicitWidth());
      if (!std::isnan(explicitHeight())) control->setHeight(explicitHeight());
    };
    giveSize();
    if (control) control->validate();
    // The screen may have set the size of the navigator it stands in while it drew.
    giveSize();
    measuredWidth = screen->width();
    measuredHeight = screen->height();
  }
  // With an explicit width of 320 and no explicit height, a control that measures 500 high gives
  // 320 by 500. With no screen, an unset dimension measures 0.
  setSizeInternal(valueOrMeasured(explicitWidth(), measuredWidth), valueOrMeasured(explicitHeight(), measuredHeight));
}

void ScreenNavigator::dispose() {
  // First, so that a transition ending later cannot run transitionComplete() on the emptied state.
  transitions_.end();
  unwire();
  // Screens this navigator made and kept are its own to dispose; children go with the container.
  for (auto& [id, item] : items_)
    if (item->kind() == ScreenNavigatorItem::Kind::Class)
      if (const auto& held = item->heldScreen(); held && held->parent() != this) held->dispose();
  items_.clear();
  activeScreen_.reset();
  leavingScreen_.reset();
  activeScreenID_.clear();
  nextScreenID_.clear();
  transitionRunning_ = false;
  Control::dispose();
}

}  // namespace platform::controls
