/*
 * Keeps the open pop-ups in one shared list, oldest first, and ties overlays, focus scopes and the
 * stage's resize listener to it. addPopUp enters the pop-up, puts overlay and pop-up on the root
 * or stage, then listens for its leaving the stage. That event leads to forget(), which drops the
 * entry and undoes what came with it, so removePopUp mainly detaches the object. setRoot sets a
 * flag that silences this path while it moves pop-ups between parents.
 */
#include "app/expand/GamePopUpManager.h"

#include <algorithm>
#include <cmath>

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/expand/BasePanel.h"
#include "app/expand/SinglePanel.h"
#include "app/utils/Singleton.h"
#include "platform/controls/Control.h"
#include "platform/controls/FocusManager.h"
#include "platform/display/Display.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/runtime/KeyboardEvent.h"

namespace app {

namespace display = platform::display;

namespace {

// The registry holds the pop-up weakly, so being listed does not keep it alive, while the overlay
// is held strongly. The raw address serves for comparison and counts as a match in find() only
// while the weak pointer is live, since a new object could reuse the address of a dead one.
struct Entry {
  std::weak_ptr<display::DisplayObject> popUp;
  display::DisplayObject* identity = nullptr;
  std::shared_ptr<display::DisplayObject> overlay;
  // Shared by the copies of the entry; the listener ends with the last of them.
  std::shared_ptr<platform::base::Subscription> leaveListener;
  bool centered = false;
  bool focusScope = false;
};

struct Registry {
  std::vector<Entry> popUps;
  std::weak_ptr<display::DisplayObjectContainer> root;
  // Tells "no root was set" from "the root that was set has died", which the weak pointer alone
  // cannot; setRoot needs the difference.
  bool hasRoot = false;
  // While pop-ups move to another root their leaving the stage is not a closing.
  bool moving = false;
  std::weak_ptr<display::Stage> resizeStage;
  platform::base::Subscription resizeListener;

  // The run's end: the run's overlay setting goes with it (the listeners end on their own).
  ~Registry() { GamePopUpManager::overlayFactory = nullptr; }
};

Registry& registry() { return Singleton<Registry>::get(); }

// The result points into the vector, so it must not be kept across an add or a removal.
Entry* find(const display::DisplayObject* popUp) {
  for (auto& e : registry().popUps)
    if (e.identity == popUp && !e.popUp.expired()) return &e;
  return nullptr;
}

// A root that has died falls back to the stage, just as if none were set. Null means there is
// neither a root nor a current display.
std::shared_ptr<display::DisplayObjectContainer> parentForPopUps() {
  auto& r = registry();
  if (auto root = r.root.lock()) return root;
  auto* d = display::Display::current();
  return d ? std::static_pointer_cast<display::DisplayObjectContainer>(d->stage()) : nullptr;
}

// The interface's visible size on the stage: the viewport in stage units.
std::pair<double, double> viewportOnStage() {
  const auto& screen = Data::getInstance().screenData;
  return {screen.viewPort().width * screen.mScale(), screen.viewPort().height * screen.mScale()};
}

void onStageResize(display::Event& e) {
  auto* stage = dynamic_cast<display::Stage*>(e.currentTarget());
  if (!stage) return;
  // Walks a copy, because centring validates controls, and code run from there may open or close
  // pop-ups and so change the live list.
  const auto open = registry().popUps;
  for (const auto& entry : open) {
    if (entry.overlay) {
      entry.overlay->setWidth(stage->stageWidth());
      entry.overlay->setHeight(stage->stageHeight());
    }
    if (auto p = entry.popUp.lock(); p && entry.centered) GamePopUpManager::centerPopUp(p.get());
  }
}

void watchResizes(bool on) {
  auto& r = registry();
  // Dropping the old listener first means that turning the watch on twice cannot leave two
  // listeners.
  r.resizeListener.reset();
  r.resizeStage.reset();
  if (!on) return;
  if (auto* d = display::Display::current()) {
    r.resizeStage = d->stage();
    r.resizeListener = d->stage()->addEventListener(display::Event::RESIZE, &onStageResize);
  }
}

// The bookkeeping of a pop-up that has left the stage, whatever took it down.
void forget(const display::DisplayObject* popUp) {
  auto& r = registry();
  auto it = std::find_if(r.popUps.begin(), r.popUps.end(), [&](const Entry& e) { return e.identity == popUp; });
  if (it == r.popUps.end()) return;
  // The entry is copied out and erased before its overlay comes down, so code triggered by that
  // removal already finds the pop-up gone. The copy keeps the overlay alive until the end.
  Entry entry = *it;
  r.popUps.erase(it);
  // Reset explicitly, since a list copy held by a running resize or root change shares this
  // subscription and would otherwise keep it listening.
  if (entry.leaveListener) entry.leaveListener->reset();
  if (entry.overlay) entry.overlay->removeFromParent(true);
  // The flag is set only when addPopUp pushed a scope, so a pop-up that is no container does not
  // ask for a removal.
  if (entry.focusScope)
    if (auto* d = display::Display::current()) d->service<platform::controls::FocusManager>().removeScope(popUp);
  if (r.popUps.empty()) watchResizes(false);
}

void onPopUpLeftStage(display::Event& e) {
  // The stage event reaches every object of the subtree; only the pop-up's own counts.
  if (e.target() != e.currentTarget() || registry().moving) return;
  forget(static_cast<display::DisplayObject*>(e.currentTarget()));
}

}  // namespace

GamePopUpManager::OverlayFactory GamePopUpManager::overlayFactory;

std::shared_ptr<display::DisplayObject> GamePopUpManager::defaultOverlayFactory() {
  auto quad = std::make_shared<display::Quad>(100, 100, display::rgb(0x000000));
  quad->setAlpha(0.5);
  return quad;
}

void GamePopUpManager::addPopUp(const std::shared_ptr<display::DisplayObject>& popUp, bool isModal, bool isCentered,
                                const OverlayFactory& customOverlayFactory) {
  // A second add of an open pop-up returns here, before another overlay is made; neither its order
  // nor its modal setting changes.
  if (!popUp || find(popUp.get())) return;
  auto parent = parentForPopUps();
  if (!parent) {
    platform::runtime::writeDiagnostic("GamePopUpManager: no display to show the pop-up on");
    return;
  }
  auto& r = registry();
  Entry entry;
  entry.popUp = popUp;
  entry.identity = popUp.get();
  entry.centered = isCentered;
  if (isModal) {
    // The call's own factory goes first, then the shared one, then the default. A factory that
    // returns null passes the choice on, so a modal pop-up ends up with an overlay.
    std::shared_ptr<display::DisplayObject> overlay = customOverlayFactory ? customOverlayFactory() : nullptr;
    if (!overlay && overlayFactory) overlay = overlayFactory();
    if (!overlay) overlay = defaultOverlayFactory();
    const auto [w, h] = viewportOnStage();
    overlay->setPosition(0, 0);
    overlay->setWidth(w);
    overlay->setHeight(h);
    overlay->setName("popUpOverlay");
    // Added before the pop-up so that it lies directly beneath it and above whatever was opened
    // earlier.
    parent->addChild(overlay);
    entry.overlay = overlay;
  }
  // Listed before it is added to the parent, so code that runs during addChild already sees it as
  // an open pop-up.
  r.popUps.push_back(entry);
  parent->addChild(popUp);
  // Watched only once it stands here: leaving a parent of its own on the way does not count.
  r.popUps.back().leaveListener = std::make_shared<platform::base::Subscription>(
      popUp->addEventListener(display::Event::REMOVED_FROM_STAGE, &onPopUpLeftStage));
  // The first pop-up starts the resize watch and forget() ends it with the last, so one listener
  // serves the whole list.
  if (r.popUps.size() == 1) watchResizes(true);
  if (auto container = std::dynamic_pointer_cast<display::DisplayObjectContainer>(popUp)) {
    if (auto* d = display::Display::current()) {
      d->service<platform::controls::FocusManager>().pushScope(container);
      r.popUps.back().focusScope = true;
    }
  }
  if (isCentered) centerPopUp(popUp.get());
}

bool GamePopUpManager::removePopUp(display::DisplayObject* popUp, bool dispose) {
  if (!popUp || !find(popUp)) {
    platform::runtime::writeDiagnostic("Display object is not a pop-up.");
    return false;
  }
  // The parent may hold the last reference; it must outlive its own removal.
  auto keep = popUp->sharedFromThis();
  popUp->removeFromParent(dispose);
  // Off a parent that is not on the stage (a root of its own) no stage event comes.
  if (find(popUp)) forget(popUp);
  return true;
}

bool GamePopUpManager::isPopUp(const display::DisplayObject* popUp) { return popUp && find(popUp); }

bool GamePopUpManager::takeBackKey(display::Event& e, const display::DisplayObject* popUp) {
  auto* key = dynamic_cast<platform::runtime::KeyboardEvent*>(&e);
  if (!key || !popUp) return false;
  if (key->keyCode() != platform::runtime::KeyboardEvent::BACK && key->keyCode() != platform::runtime::KeyboardEvent::ESCAPE)
    return false;
  // Tested before the event is touched, so a lower pop-up leaves the key for the top one to take.
  if (!isTopLevelPopUp(popUp)) return false;
  e.preventDefault();
  // Also stops other listeners on the same object. Once the caller closes this pop-up, the one
  // below becomes top-level and could otherwise answer the same key press.
  e.stopImmediatePropagation();
  return true;
}

bool GamePopUpManager::isTopLevelPopUp(const display::DisplayObject* popUp) {
  const auto& list = registry().popUps;
  // Goes from the newest entry down, passing over dead ones: with A below an expired B, A is the
  // top-level pop-up.
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (!it->popUp.expired()) return popUp && it->identity == popUp;
  return false;
}

void GamePopUpManager::centerPopUp(display::DisplayObject* popUp) {
  if (!popUp) return;
  // Validation settles a control's size; without it the width and height read below could be out
  // of date.
  if (auto* control = dynamic_cast<platform::controls::Control*>(popUp)) control->validate();
  const auto [w, h] = viewportOnStage();
  // A 640 x 960 viewport at mScale 1.5 gives 960 x 1440, so a 400 x 300 pop-up lands at (280,
  // 570). One larger than the viewport gets a negative position and overhangs equally on both
  // sides.
  popUp->setPosition((w - popUp->width()) / 2, (h - popUp->height()) / 2);
}

std::shared_ptr<display::DisplayObjectContainer> GamePopUpManager::root() { return registry().root.lock(); }

void GamePopUpManager::setRoot(const std::shared_ptr<display::DisplayObjectContainer>& value) {
  auto& r = registry();
  // Both parts matter: after a root has died, setting null still matches the empty weak pointer,
  // but hasRoot differs, so the pop-ups are moved to the stage.
  if (r.root.lock() == value && r.hasRoot == (value != nullptr)) return;
  r.root = value;
  r.hasRoot = value != nullptr;
  auto parent = parentForPopUps();
  if (!parent) return;
  // While this is set, leaving the old parent does not reach forget(), which would drop the
  // entries and dispose the overlays about to be added again.
  r.moving = true;
  const auto open = r.popUps;
  for (const auto& entry : open) {
    if (entry.overlay) entry.overlay->removeFromParent();
    if (auto p = entry.popUp.lock()) p->removeFromParent();
  }
  // Going through the list in its old order, overlay before pop-up, rebuilds the same stacking
  // under the new parent.
  for (const auto& entry : open) {
    if (entry.overlay) parent->addChild(entry.overlay);
    if (auto p = entry.popUp.lock()) parent->addChild(p);
  }
  r.moving = false;
}

display::DisplayObject* GamePopUpManager::overlayFor(const display::DisplayObject* popUp) {
  const Entry* e = find(popUp);
  return e ? e->overlay.get() : nullptr;
}

std::vector<display::DisplayObject*> GamePopUpManager::popUps() {
  std::vector<display::DisplayObject*> out;
  for (const auto& e : registry().popUps)
    if (!e.popUp.expired()) out.push_back(e.identity);
  return out;
}

}  // namespace app

namespace app {

bool openOnTop(const std::shared_ptr<BasePanel>& panel) {
  // A panel that is already open is not sent to UIManager again and simply yields true. Otherwise
  // the registry is asked afterwards, so the result tells whether the panel really came up.
  if (!GamePopUpManager::isPopUp(panel.get())) UIManager::getInstance().topPopUp(panel);
  return GamePopUpManager::isPopUp(panel.get());
}

}  // namespace app
