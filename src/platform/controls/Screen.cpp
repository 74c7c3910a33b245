/*
 * Ties one key listener on the application to the screen's time on the stage and to whether it has
 * a handler. Setting the handler, arriving, leaving and disposing all go through listenToKeys,
 * which keeps the listened-to application in keySource_. onKeyDown then decides whether this
 * screen is the one to answer.
 */
#include "platform/controls/Screen.h"

#include "platform/controls/ScreenNavigator.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/NativeApplication.h"
#include "platform/runtime/Runtime.h"

namespace platform::controls {

Screen::Screen() {
  // A screen lays itself out on its first show, whether or not anything was set on it.
  invalidate();
  addEventListener(display::Event::ADDED_TO_STAGE, this, &Screen::onScreenAddedToStage);
  addEventListener(display::Event::REMOVED_FROM_STAGE, this, &Screen::onScreenRemovedFromStage);
}

Screen::~Screen() = default;

// The cast holds because setOwner, the one writer of owner_, takes a ScreenNavigator.
ScreenNavigator* Screen::owner() const { return static_cast<ScreenNavigator*>(owner_.lock().get()); }

void Screen::setOwner(ScreenNavigator* owner) {
  owner_ = owner ? owner->weak_from_this() : std::weak_ptr<display::EventDispatcher>();
}

void Screen::setBackButtonHandler(BackButtonHandler handler) {
  backButtonHandler_ = std::move(handler);
  listenToKeys(backButtonHandler_ && stage());
}

void Screen::dispose() {
  listenToKeys(false);
  backButtonHandler_ = nullptr;
  Control::dispose();
}

void Screen::onScreenAddedToStage(display::Event& e) {
  if (e.target() != this) return;
  if (backButtonHandler_) listenToKeys(true);
}

void Screen::onScreenRemovedFromStage(display::Event& e) {
  if (e.target() != this) return;
  listenToKeys(false);
  removedFromStageHandler();
}

void Screen::listenToKeys(bool on) {
  // The old listener goes first, from the application it was added to, so repeated calls never
  // leave two.
  if (keySource_) {
    keySource_->removeEventListener(runtime::KeyboardEvent::KEY_DOWN, this, &Screen::onKeyDown);
    keySource_ = nullptr;
  }
  if (!on) return;
  keySource_ = runtime::Runtime::current().application;
  if (keySource_) keySource_->addEventListener(runtime::KeyboardEvent::KEY_DOWN, this, &Screen::onKeyDown);
}

bool Screen::isInsideHandlingScreen() const {
  for (const display::DisplayObject* o = parent(); o; o = o->parent())
    if (auto* outer = dynamic_cast<const Screen*>(o); outer && outer->backButtonHandler_) return true;
  return false;
}

void Screen::onKeyDown(display::Event& e) {
  auto* key = dynamic_cast<runtime::KeyboardEvent*>(&e);
  if (!key || key->keyCode() != runtime::KeyboardEvent::BACK || e.isDefaultPrevented()) return;
  if (!backButtonHandler_ || !stage()) return;
  // A screen that is leaving during a transition no longer answers.
  if (auto* nav = owner(); nav && nav->activeScreen().get() != this) return;
  // Returning before preventDefault leaves the key unclaimed, so the outer screen can still take
  // it whichever listener runs first.
  if (isInsideHandlingScreen()) return;
  e.preventDefault();
  // A copy: the handler may replace itself.
  auto handler = backButtonHandler_;
  handler();
}

}  // namespace platform::controls
