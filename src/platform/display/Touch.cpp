/*
 * Answers where a touch is and which touches of an event concern a given object. Both searches
 * filter by phase and then rely on Touch::isTouching, which climbs from the touch's target through
 * its parents. Targets are held weakly, so a touch whose target is gone matches no object, though
 * a search with a null target still finds it.
 */
#include "platform/display/Touch.h"

#include "platform/display/DisplayObjectContainer.h"

namespace platform::display {

Point Touch::getLocation(const DisplayObject* space) const {
  return space ? space->globalToLocal({globalX, globalY}) : Point{globalX, globalY};
}

Point Touch::getPreviousLocation(const DisplayObject* space) const {
  return space ? space->globalToLocal({previousGlobalX, previousGlobalY}) : Point{previousGlobalX, previousGlobalY};
}

bool Touch::isTouching(const DisplayObject* object) const {
  // The lock keeps the target alive during the climb.
  auto t = target.lock();
  for (const DisplayObject* o = t.get(); o; o = o->parent())
    if (o == object) return true;
  return false;
}

TouchEvent::TouchEvent(std::vector<Touch> touches, bool shift, bool ctrl)
    : Event(std::string(TOUCH), true), touches_(std::move(touches)), shift_(shift), ctrl_(ctrl) {}

const Touch* TouchEvent::getTouch(const DisplayObject* target, std::optional<TouchPhase> phase, int id) const {
  for (const auto& t : touches_) {
    // A negative id, the default, accepts any touch.
    if (id >= 0 && t.id != id) continue;
    if (phase && t.phase != *phase) continue;
    if (!target || t.isTouching(target)) return &t;
  }
  return nullptr;
}

// The pointers lead into touches_, so they hold only while the event lives.
std::vector<const Touch*> TouchEvent::getTouches(const DisplayObject* target, std::optional<TouchPhase> phase) const {
  std::vector<const Touch*> out;
  for (const auto& t : touches_)
    if ((!phase || t.phase == *phase) && (!target || t.isTouching(target))) out.push_back(&t);
  return out;
}

bool TouchEvent::interactsWith(const DisplayObject* target) const { return getTouch(target) != nullptr; }

}  // namespace platform::display
