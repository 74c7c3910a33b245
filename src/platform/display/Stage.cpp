/*
 * Runs the root of the display list: it tracks whether a repaint is due, sends enterFrame to
 * registered objects and turns pointer input into touch events. A touch goes through touchBegan,
 * touchMoved and touchEnded under one id, which keys the open touches, the claims and the ancestor
 * chains. All of these, like hover, end in dispatchTouches, which repairs lost targets before it
 * sends events.
 */
#include "platform/display/Stage.h"

#include <cmath>

namespace platform::display {
namespace {
// Two taps closer than this in time and distance count as a double tap.
constexpr double kMultiTapTimeMs = 300;
constexpr double kMultiTapDistance = 25;
}  // namespace

Stage::Stage(double width, double height, Color color)
    : stageWidth_(width), stageHeight_(height), color_(color) {}

Stage::~Stage() {
  // The children end after the stage's own members: none may reach back into the registry.
  for (DisplayObject* o : enterFrameListeners_) o->enterFrameStage_ = nullptr;
  enterFrameListeners_.clear();
}

// The back pointer set here is what dispatchEnterFrame checks and what the destructor resets, so
// it must change together with the list.
void Stage::registerEnterFrame(DisplayObject* object) {
  enterFrameListeners_.push_back(object);
  object->enterFrameStage_ = this;
  if (enterFrameListeners_.size() == 1 && frameRequester_) frameRequester_(FrameNeed::EnterFrame);
}

void Stage::unregisterEnterFrame(DisplayObject* object) {
  std::erase(enterFrameListeners_, object);
  object->enterFrameStage_ = nullptr;
}

void Stage::dispatchEnterFrame(Event& event) {
  if (enterFrameListeners_.empty()) return;
  // Those that register during the frame wait for the next; those that leave are skipped.
  std::vector<std::shared_ptr<EventDispatcher>> listeners;
  listeners.reserve(enterFrameListeners_.size());
  // Strong references keep the listeners alive while handlers run, and the separate list lets
  // handlers register or unregister without disturbing the loop. An object that no shared_ptr owns
  // is left out.
  for (DisplayObject* o : enterFrameListeners_)
    if (auto held = o->weak_from_this().lock()) listeners.push_back(std::move(held));
  for (const auto& l : listeners) {
    auto* o = static_cast<DisplayObject*>(l.get());
    if (o->enterFrameStage_ == this) o->dispatchEvent(event);
  }
}

void Stage::setStageSize(double width, double height) {
  if (width == stageWidth_ && height == stageHeight_) return;
  stageWidth_ = width;
  stageHeight_ = height;
  markDirty();
  dispatchEventWith(Event::RESIZE, false, runtime::Value::object({{"width", width}, {"height", height}}));
}

void Stage::setColor(Color c) {
  color_ = c;
  markDirty();
}

void Stage::paint(Painter& painter, const RenderState& state, bool clear) {
  // Cleared before drawing, so that a change made while rendering marks the stage dirty again and
  // is not lost.
  dirty_ = false;
  if (clear) painter.fillRect(state, {0, 0, stageWidth_, stageHeight_}, color_);
  render(painter, state);
}

DisplayObject* Stage::hitTest(Point local) {
  if (!visible() || !touchable()) return nullptr;
  if (DisplayObject* hit = DisplayObjectContainer::hitTest(local)) return hit;
  // Touches on empty stage go to the stage itself.
  return local.x >= 0 && local.y >= 0 && local.x < stageWidth_ && local.y < stageHeight_ ? this : nullptr;
}

DisplayObject* Stage::hitTestStage(double x, double y) { return hitTest({x, y}); }

void Stage::touchBegan(int id, double x, double y, double now) {
  Touch t;
  t.id = id;
  t.phase = TouchPhase::Began;
  t.globalX = t.previousGlobalX = x;
  t.globalY = t.previousGlobalY = y;
  t.timestamp = now;
  if (DisplayObject* hit = hitTest({x, y})) t.target = std::static_pointer_cast<DisplayObject>(hit->shared_from_this());
  const bool near = std::hypot(x - lastTapPoint_.x, y - lastTapPoint_.y) < kMultiTapDistance;
  // The time runs from the last release to this press. After a single tap released at 1000 at
  // (100, 100), a press at 1200 at (110, 100) is 200 ms and 10 points away, so its count is 2.
  t.tapCount = (now - lastTapTime_ < kMultiTapTimeMs && near) ? lastTapCount_ + 1 : 1;
  touches_[id] = t;
  // An id may be used again, so a claim from an earlier touch must not carry over.
  claims_.erase(id);
  // Recorded before the event goes out, because a handler may already take the target off the
  // stage.
  auto& chain = chains_[id];
  chain.clear();
  for (DisplayObject* o = t.target.lock().get(); o; o = o->parent())
    chain.push_back(std::static_pointer_cast<DisplayObject>(o->shared_from_this()));
  dispatchTouches({t}, now);
}

// The chain runs from the target upwards, so the first entry still on this stage is the nearest.
// If none is left, the target stays as it was.
void Stage::retarget(Touch& t) const {
  auto target = t.target.lock();
  if (target && target->stage() == this) return;
  auto it = chains_.find(t.id);
  if (it == chains_.end()) return;
  for (const auto& weak : it->second)
    if (auto o = weak.lock(); o && o->stage() == this) {
      t.target = o;
      return;
    }
}

void Stage::touchMoved(int id, double x, double y, double now) {
  auto it = touches_.find(id);
  if (it == touches_.end()) return;
  Touch& t = it->second;
  if (t.globalX == x && t.globalY == y) return;
  t.previousGlobalX = t.globalX;
  t.previousGlobalY = t.globalY;
  t.globalX = x;
  t.globalY = y;
  t.phase = TouchPhase::Moved;
  t.timestamp = now;
  dispatchTouches({t}, now);
}

void Stage::touchEnded(int id, double x, double y, double now) {
  auto it = touches_.find(id);
  if (it == touches_.end()) return;
  // The touch is copied and removed first, so handlers no longer count it as open. Its claim and
  // chain stay until after the dispatch, since handlers may ask for the claimant and retarget
  // reads the chain.
  Touch t = it->second;
  touches_.erase(it);
  t.previousGlobalX = t.globalX;
  t.previousGlobalY = t.globalY;
  t.globalX = x;
  t.globalY = y;
  t.phase = TouchPhase::Ended;
  t.timestamp = now;
  lastTapTime_ = now;
  lastTapPoint_ = {x, y};
  lastTapCount_ = t.tapCount;
  dispatchTouches({t}, now);
  claims_.erase(id);
  chains_.erase(id);
}

void Stage::hover(double x, double y, double now) {
  // Hovering is reported only while no touch is open.
  if (!touches_.empty()) return;
  hover_.id = 0;
  hover_.phase = TouchPhase::Hover;
  hover_.previousGlobalX = hover_.globalX;
  hover_.previousGlobalY = hover_.globalY;
  hover_.globalX = x;
  hover_.globalY = y;
  hover_.timestamp = now;
  DisplayObject* hit = hitTest({x, y});
  hover_.target = hit ? std::static_pointer_cast<DisplayObject>(hit->shared_from_this()) : nullptr;
  if (hit) dispatchTouches({hover_}, now);
}

void Stage::cancelTouches(double now) {
  // Works on a copy because touchEnded erases from touches_. If a handler has already ended one of
  // these touches, touchEnded ignores its id.
  auto open = touches_;
  for (const auto& [id, t] : open) touchEnded(id, t.globalX, t.globalY, now);
}

// A later claim replaces an earlier one; a null claimant is ignored and does not release the
// claim.
void Stage::claimTouch(int id, DisplayObject* claimant) {
  if (claimant) claims_[id] = std::static_pointer_cast<DisplayObject>(claimant->shared_from_this());
}

// Null means that nobody claimed the touch or that the claimant no longer exists.
DisplayObject* Stage::touchClaimant(int id) const {
  auto it = claims_.find(id);
  if (it == claims_.end()) return nullptr;
  return it->second.lock().get();
}

void Stage::dispatchTouches(const std::vector<Touch>& changed, double now) {
  (void)now;
  // Every touch of the round is in the event, the changed ones first; the event
  // goes to the target of each changed touch and bubbles from there.
  std::vector<Touch> all = changed;
  for (Touch& c : all) {
    retarget(c);
    // Stores the repaired target for the touch's later events. An ended touch is already out of
    // touches_, so nothing is written for it.
    if (auto open = touches_.find(c.id); open != touches_.end()) open->second.target = c.target;
  }
  for (const auto& [id, t] : touches_) {
    bool isChanged = false;
    for (const auto& c : changed) isChanged = isChanged || c.id == id;
    if (!isChanged) {
      Touch s = t;
      s.phase = TouchPhase::Stationary;
      all.push_back(s);
    }
  }
  // The changed touches were copied to the front of `all`, so index i names the same touch in both
  // lists, here with its repaired target.
  for (size_t i = 0; i < changed.size(); ++i) {
    auto target = all[i].target.lock();
    if (!target) continue;
    TouchEvent e(all);
    target->dispatchEvent(e);
  }
}

}  // namespace platform::display
