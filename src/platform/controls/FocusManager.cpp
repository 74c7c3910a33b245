/*
 * Tracks the focus per scope and answers queries from the topmost scope whose root is still alive,
 * falling back to the stage's. Scopes hold weak pointers, so a stale focus or root is noticed when
 * it is asked for. Each call that changes scopes or focus reads focus() first, makes its change,
 * then hands the old value to announceIfChanged(), which sends the event only on a real
 * difference.
 */
#include "platform/controls/FocusManager.h"

#include <algorithm>

#include "platform/display/Display.h"

namespace platform::controls {

FocusManager::FocusManager(display::Display& display) {
  stageScope_.root = display.stage();
  stageScope_.identity = display.stage().get();
}

FocusManager* FocusManager::current() {
  auto* d = display::Display::current();
  return d ? &d->service<FocusManager>() : nullptr;
}

// Erases dead scopes before choosing, so the returned reference holds only until scopes_ next
// changes.
FocusManager::Scope& FocusManager::top() {
  std::erase_if(scopes_, [](const Scope& s) { return s.root.expired(); });
  return scopes_.empty() ? stageScope_ : scopes_.back();
}

// Cannot erase in a const call, so it skips dead scopes from the top down and reaches the same
// scope as the other overload.
const FocusManager::Scope& FocusManager::top() const {
  for (auto it = scopes_.rbegin(); it != scopes_.rend(); ++it)
    if (!it->root.expired()) return *it;
  return stageScope_;
}

void FocusManager::pushScope(const std::shared_ptr<display::DisplayObjectContainer>& root) {
  if (!root) return;
  const display::DisplayObject* before = focus();
  // A root pushed again moves to the top as a fresh scope; the focus it remembered is dropped.
  std::erase_if(scopes_, [&](const Scope& s) { return s.identity == root.get(); });
  scopes_.push_back({root, root.get(), {}});
  announceIfChanged(before);
}

void FocusManager::removeScope(const display::DisplayObject* root) {
  const display::DisplayObject* before = focus();
  // Compares the raw address without dereferencing it, and sweeps out scopes whose root has died
  // on the same pass.
  std::erase_if(scopes_, [&](const Scope& s) { return s.identity == root || s.root.expired(); });
  announceIfChanged(before);
}

display::DisplayObjectContainer* FocusManager::activeScope() const { return top().root.lock().get(); }

bool FocusManager::isInActiveScope(const display::DisplayObject* object) const {
  auto* scope = activeScope();
  return object && scope && scope->contains(object);
}

display::DisplayObject* FocusManager::focus() const {
  const Scope& s = top();
  auto object = s.focus.lock();
  // An object that has left its scope since it took the focus no longer has it.
  auto root = s.root.lock();
  return object && root && root->contains(object.get()) ? object.get() : nullptr;
}

bool FocusManager::setFocus(display::DisplayObject* object) {
  if (object && !isInActiveScope(object)) return false;
  const display::DisplayObject* before = focus();
  // Held weakly, so having the focus does not keep an object alive.
  top().focus = object ? std::static_pointer_cast<display::DisplayObject>(object->weak_from_this().lock())
                       : std::shared_ptr<display::DisplayObject>();
  announceIfChanged(before);
  return true;
}

void FocusManager::announceIfChanged(const display::DisplayObject* before) {
  if (focus() != before) dispatchEventWith(display::Event::CHANGE);
}

}  // namespace platform::controls
