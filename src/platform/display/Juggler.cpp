/*
 * Steps a list of animatables through time and replaces finished ones with their successors.
 * advanceTime() walks the slots by index; while it runs, removals only set slots to null so that
 * the indexes stay valid, and compact() erases them once the outermost advance is over. The
 * queries must therefore cope with null slots.
 */
#include "platform/display/Juggler.h"

#include <algorithm>

#include "platform/display/Display.h"

namespace platform::display {

Juggler* Juggler::current() {
  Display* d = Display::current();
  return d ? &d->juggler() : nullptr;
}

void Juggler::add(std::shared_ptr<Animatable> object) {
  // The duplicate check also keeps an object from being advanced twice in one pass.
  if (!object || contains(object.get())) return;
  objects_.push_back(std::move(object));
  if (wakeUp_) wakeUp_();
}

void Juggler::drop(std::size_t index) {
  objects_[index] = nullptr;
  if (advancing_ == 0) compact();
}

void Juggler::compact() {
  std::erase_if(objects_, [](const auto& o) { return !o; });
}

void Juggler::remove(const Animatable* object) {
  for (std::size_t i = 0; i < objects_.size(); ++i)
    if (objects_[i].get() == object && object) return drop(i);
}

bool Juggler::contains(const Animatable* object) const {
  return object && std::any_of(objects_.begin(), objects_.end(), [object](const auto& o) { return o.get() == object; });
}

void Juggler::removeTweens(const DisplayObject* target) {
  if (!target) return;
  for (auto& o : objects_) {
    // A null slot gives a null tween here, so it needs no check of its own.
    auto* tween = dynamic_cast<Tween*>(o.get());
    if (tween && tween->targetIdentity() == target) o = nullptr;
  }
  if (advancing_ == 0) compact();
}

bool Juggler::containsTweens(const DisplayObject* target) const {
  return target && std::any_of(objects_.begin(), objects_.end(), [target](const auto& o) {
           auto* tween = dynamic_cast<Tween*>(o.get());
           return tween && tween->targetIdentity() == target;
         });
}

bool Juggler::hasEndingTweens() const {
  return std::any_of(objects_.begin(), objects_.end(), [](const auto& o) {
    auto* tween = dynamic_cast<Tween*>(o.get());
    return tween && tween->repeatCount() != 0 && !tween->isComplete();
  });
}

void Juggler::purge() {
  for (auto& o : objects_) o = nullptr;
  if (advancing_ == 0) compact();
}

std::shared_ptr<DelayedCall> Juggler::delayCall(std::function<void()> fn, double seconds) {
  auto call = std::make_shared<DelayedCall>(std::move(fn), seconds);
  add(call);
  return call;
}

std::shared_ptr<Tween> Juggler::tween(std::shared_ptr<DisplayObject> target, double seconds,
                                      const TweenOptions& options) {
  auto t = std::make_shared<Tween>(std::move(target), seconds, options);
  add(t);
  return t;
}

int Juggler::numObjects() const {
  return int(std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o != nullptr; }));
}

void Juggler::advanceTime(double seconds) {
  elapsed_ += seconds;
  // A counter and not a flag, because a callback may call advanceTime() again; only the outermost
  // call may compact.
  ++advancing_;
  // Objects added by callbacks land beyond `count` and wait for the next advance.
  const std::size_t count = objects_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Read by index because an add() in a callback can reallocate the vector.
    std::shared_ptr<Animatable> object = objects_[i];  // alive through its own callbacks
    if (!object) continue;
    if (!object->isComplete()) object->advanceTime(seconds);
    // Removed from inside its callbacks: gone already, and its successor does not start.
    if (object->isComplete() && objects_[i] == object) {
      // The slot is cleared before add(), whose duplicate check would otherwise still find the
      // finished object. A null successor is ignored there.
      objects_[i] = nullptr;
      add(object->successor());
    }
  }
  --advancing_;
  if (advancing_ == 0) compact();
}

}  // namespace platform::display
