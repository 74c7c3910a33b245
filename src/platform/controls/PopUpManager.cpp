/*
 * Keeps the open pop-ups of one display in stacking order, the last entry being the top one.
 * addPopUp() puts an optional overlay and then the pop-up on the stage, records both and opens a
 * focus scope. Every ending leads to forget(), whether it comes from removePopUp() or from the
 * pop-up leaving the stage by itself, so overlay, scope and listeners are undone in one place.
 * Entries hold pop-ups weakly, which is why lookups skip expired ones. The stage is watched for
 * resizing while entries remain.
 */
#include "platform/controls/PopUpManager.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/Control.h"
#include "platform/controls/FocusManager.h"
#include "platform/display/Display.h"
#include "platform/display/Touch.h"
#include "platform/runtime/Diagnostics.h"

namespace platform::controls {

PopUpManager::PopUpManager(display::Display& display) : display_(display) {}

PopUpManager::~PopUpManager() = default;

PopUpManager* PopUpManager::current() {
  auto* d = display::Display::current();
  // Null when there is no current display, so callers have to check.
  return d ? &d->service<PopUpManager>() : nullptr;
}

PopUpManager::Entry* PopUpManager::find(const display::DisplayObject* popUp) {
  for (auto& e : popUps_)
    if (e.identity == popUp && !e.popUp.expired()) return &e;
  return nullptr;
}

const PopUpManager::Entry* PopUpManager::find(const display::DisplayObject* popUp) const {
  // The cast is sound because the other overload changes nothing.
  return const_cast<PopUpManager*>(this)->find(popUp);
}

void PopUpManager::addPopUp(const std::shared_ptr<display::DisplayObject>& popUp, bool isModal, bool isCentered,
                            const OverlayFactory& customOverlayFactory) {
  if (!popUp) return;
  const auto& stage = display_.stage();
  // For a pop-up that is already open, the modal, centring and factory arguments are ignored; the
  // entry keeps what it was opened with.
  if (auto* open = find(popUp.get())) {
    // Already open: it comes to the top, over its own overlay.
    Entry moved = *open;
    // The entry was copied above because erasing invalidates the pointer that find() returned.
    std::erase_if(popUps_, [&](const Entry& e) { return e.identity == popUp.get(); });
    popUps_.push_back(moved);
    // Overlay first, pop-up second: each goes to the last place, so the pop-up ends directly above
    // its overlay and both stand over the rest.
    if (moved.overlay) stage->setChildIndex(moved.overlay.get(), stage->numChildren() - 1);
    stage->setChildIndex(popUp.get(), stage->numChildren() - 1);
    return;
  }

  Entry entry{popUp, popUp.get(), nullptr, isCentered};
  if (isModal) {
    // The factory passed in comes first, then the manager's own, then the kit's default; a factory
    // that returns null falls through to the next.
    std::shared_ptr<display::DisplayObject> overlay = customOverlayFactory ? customOverlayFactory() : nullptr;
    if (!overlay && overlayFactory_) overlay = overlayFactory_();
    if (!overlay) overlay = KitDefaults::makePopUpOverlay();
    overlay->setPosition(0, 0);
    overlay->setWidth(stage->stageWidth());
    overlay->setHeight(stage->stageHeight());
    overlay->addEventListener(display::TouchEvent::TOUCH, this, &PopUpManager::onOverlayTouch);
    stage->addChild(overlay);
    entry.overlay = overlay;
  }
  // Recorded before the pop-up joins the stage, so code that runs while it is being added already
  // finds it as a pop-up.
  popUps_.push_back(entry);
  watchStage(true);
  stage->addChild(popUp);
  // Watched only once it stands on the stage: leaving a parent of its own on the way here does not count.
  popUp->addEventListener(display::Event::REMOVED_FROM_STAGE, this, &PopUpManager::onPopUpRemovedFromStage);
  if (auto container = std::dynamic_pointer_cast<display::DisplayObjectContainer>(popUp))
    display_.service<FocusManager>().pushScope(container);
  if (isCentered) centerPopUp(popUp.get());
}

bool PopUpManager::removePopUp(display::DisplayObject* popUp, bool dispose) {
  if (!find(popUp)) {
    runtime::writeDiagnostic("PopUpManager: Display object is not a pop-up.");
    return false;
  }
  // Keeps it alive through its removal: the stage may hold the last reference.
  auto keep = popUp->sharedFromThis();
  // Leaving the stage normally runs onPopUpRemovedFromStage() and with it forget(), so the entry
  // is usually gone when this returns.
  popUp->removeFromParent(dispose);
  // A removeFromParent() of its own that kept it on the stage still ends it as a pop-up.
  if (find(popUp)) forget(popUp);
  return true;
}

bool PopUpManager::isPopUp(const display::DisplayObject* popUp) const { return popUp && find(popUp); }

bool PopUpManager::isTopLevelPopUp(const display::DisplayObject* popUp) const {
  // Searched from the back, since the newest entry is the top one; expired entries are passed over
  // rather than counted as the top.
  for (auto it = popUps_.rbegin(); it != popUps_.rend(); ++it)
    if (!it->popUp.expired()) return it->identity == popUp;
  return false;
}

void PopUpManager::centerPopUp(display::DisplayObject* popUp) {
  if (!popUp) return;
  // A control may not have its final size before it is validated, and the position depends on that
  // size.
  if (auto* c = dynamic_cast<Control*>(popUp)) c->validate();
  const auto& stage = display_.stage();
  // Rounded to whole units: a stage 801 wide and a pop-up 300 wide give 250.5, so x is 251. A
  // pop-up larger than the stage gets a negative position.
  popUp->setPosition(std::round((stage->stageWidth() - popUp->width()) / 2),
                     std::round((stage->stageHeight() - popUp->height()) / 2));
}

display::DisplayObject* PopUpManager::overlayFor(const display::DisplayObject* popUp) const {
  const Entry* e = find(popUp);
  return e ? e->overlay.get() : nullptr;
}

std::vector<display::DisplayObject*> PopUpManager::popUps() const {
  std::vector<display::DisplayObject*> out;
  for (const auto& e : popUps_)
    if (!e.popUp.expired()) out.push_back(e.identity);
  return out;
}

void PopUpManager::onPopUpRemovedFromStage(display::Event& e) {
  // The stage event reaches every object of the subtree; only the pop-up's own counts.
  if (e.target() != e.currentTarget()) return;
  forget(static_cast<display::DisplayObject*>(e.target()));
}

void PopUpManager::forget(const display::DisplayObject* popUp) {
  auto it = std::find_if(popUps_.begin(), popUps_.end(), [&](const Entry& e) { return e.identity == popUp; });
  if (it == popUps_.end()) return;
  Entry entry = *it;
  // The entry is erased before anything else is touched, so code that runs during the clean-up no
  // longer finds the pop-up. The copy keeps the overlay alive until the end.
  popUps_.erase(it);
  if (auto p = entry.popUp.lock())
    p->removeEventListener(display::Event::REMOVED_FROM_STAGE, this, &PopUpManager::onPopUpRemovedFromStage);
  if (entry.overlay) {
    entry.overlay->removeEventListener(display::TouchEvent::TOUCH, this, &PopUpManager::onOverlayTouch);
    entry.overlay->removeFromParent(true);
  }
  display_.service<FocusManager>().removeScope(popUp);
  // The resize listener goes with the last entry; addPopUp() puts it back.
  if (popUps_.empty()) watchStage(false);
}

void PopUpManager::onOverlayTouch(display::Event& e) {
  auto* touch = dynamic_cast<display::TouchEvent*>(&e);
  auto* overlay = dynamic_cast<display::DisplayObject*>(e.currentTarget());
  // A tap: a touch that began on the overlay ends, wherever it ends.
  if (!touch || !overlay || !touch->getTouch(overlay, display::TouchPhase::Ended)) return;
  for (const auto& entry : popUps_) {
    if (entry.overlay.get() != overlay) continue;
    // The manager only reports the tap; removing the pop-up is left to whoever listens for the
    // close event. The loop must end right after, because a listener may change popUps_ and
    // invalidate the iteration.
    if (auto p = entry.popUp.lock()) p->dispatchEventWith(display::Event::CLOSE);
    return;
  }
}

void PopUpManager::onStageResize(display::Event&) {
  const auto& stage = display_.stage();
  // A copy is walked because centring validates controls, and code run by that could open or close
  // pop-ups. Pop-ups that were not centred when added keep their position.
  const auto open = popUps_;
  for (const auto& entry : open) {
    if (entry.overlay) {
      entry.overlay->setWidth(stage->stageWidth());
      entry.overlay->setHeight(stage->stageHeight());
    }
    if (auto p = entry.popUp.lock(); p && entry.centered) centerPopUp(p.get());
  }
}

void PopUpManager::watchStage(bool on) {
  // Each addPopUp() calls this, so the flag keeps it to a single resize listener.
  if (on == watchingStage_) return;
  watchingStage_ = on;
  const auto& stage = display_.stage();
  stage->listen(on, display::Event::RESIZE, this, &PopUpManager::onStageResize);
}

}  // namespace platform::controls
