/*
 * Keeps a horizontal and a vertical scroll position and moves the view port against them as
 * fingers, wheel turns, program calls and running motions change them. Touches become a drag,
 * which on release hands over to a throw, an ease or rest; the juggler then advances the motion of
 * both axes frame by frame. Position changes go through the two setters, which dispatch "scroll"
 * at once, so listeners can stop or replace a motion in the middle of a step. The code therefore
 * compares motionGeneration_ or rechecks dragging_ after dispatching. Drawing lays out the content
 * and derives the maximum positions that the rest relies on.
 */
#include "platform/controls/Scroller.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/display/Transitions.h"
#include "platform/display/WheelEvent.h"

namespace platform::controls {
namespace {

// Below this speed (content pixels per millisecond) a release does not throw,
// and a throw has come to rest.
constexpr double kMinimumThrowVelocity = 0.02;
// A release faster than this moves a paging scroller on to the next page.
constexpr double kPageFlickVelocity = 0.5;
// The finger's speed at release is taken over its last moves within this time.
constexpr double kVelocityWindowMs = 100;
// The scroll thumb never gets shorter than this.
constexpr double kMinimumThumbHeight = 24;
// Positions this close count as the same (easing targets, page positions).
constexpr double kSamePosition = 1e-6;

using display::Touch;
using display::TouchEvent;
using display::TouchPhase;

}  // namespace

// The scroller's handle in the juggler: advances the motion every frame, and
// is done (the juggler lets it go) when nothing moves. It outlives its owner
// only inside the juggler, where it then counts as done.
class Scroller::Motion : public display::Animatable {
 public:
  explicit Motion(Scroller* owner) : owner_(owner) {}
  void advanceTime(double seconds) override {
    // Juggler time is in seconds, while velocities and durations here are kept per millisecond.
    if (owner_) owner_->advanceMotion(seconds * 1000);
  }
  // Reads the owner's state live, so the handle counts as done once both axes are at rest, and
  // also after detach().
  bool isComplete() const override { return !owner_ || !owner_->isMoving(); }
  void detach() { owner_ = nullptr; }

 private:
  Scroller* owner_;
};

// The motion handle holds a plain pointer back to this scroller, which is why both dispose() and
// the destructor detach it. The final invalidate() requests the first layout; until that has run,
// the maximum positions and view port sizes are 0.
Scroller::Scroller()
    : viewPort_(std::make_shared<display::Sprite>()), motion_(std::make_shared<Motion>(this)) {
  viewPort_->setName("viewPort");
  addChild(viewPort_);
  addEventListener(TouchEvent::TOUCH, this, &Scroller::onTouch);
  addEventListener(display::WheelEvent::WHEEL, this, &Scroller::onWheel);
  invalidate();
}

// The juggler may still share ownership of the handle, so its pointer back must be cleared before
// the scroller is gone.
Scroller::~Scroller() { motion_->detach(); }

void Scroller::dispose() {
  // The new generation makes an advanceMotion() or release() that is still on the call stack, with
  // a listener disposing the scroller, return instead of starting another motion.
  ++motionGeneration_;
  stopMotions();
  if (auto* juggler = display::Juggler::current()) juggler->remove(motion_.get());
  motion_->detach();
  Control::dispose();
}

// ---- positions and pages ----

void Scroller::setHorizontalScrollPosition(double v) {
  // NaN means "leave this axis alone", which scrollToPosition() relies on when it jumps. An
  // unchanged value dispatches nothing, and the range is not enforced here because over-scroll is
  // allowed.
  if (std::isnan(v) || v == horizontalScrollPosition_) return;
  horizontalScrollPosition_ = v;
  positionViewPort();
  updateThumb();
  invalidate(INVALIDATION_FLAG_SCROLL);
  // Dispatched last, so a listener already sees the new position and the moved view port. It may
  // call back into the scroller, so callers must recheck their state afterwards.
  dispatchEventWith(display::Event::SCROLL);
}

void Scroller::setVerticalScrollPosition(double v) {
  if (std::isnan(v) || v == verticalScrollPosition_) return;
  verticalScrollPosition_ = v;
  positionViewPort();
  updateThumb();
  invalidate(INVALIDATION_FLAG_SCROLL);
  dispatchEventWith(display::Event::SCROLL);
}

// Falls back to the view port's size, which is 0 before the first layout; the page methods treat
// such a size as a single page 0.
double Scroller::pageWidth() const { return explicitPageWidth_ > 0 ? explicitPageWidth_ : viewPortWidth_; }
double Scroller::pageHeight() const { return explicitPageHeight_ > 0 ? explicitPageHeight_ : viewPortHeight_; }

int Scroller::horizontalPageCount() const {
  const double w = pageWidth();
  // Pages needed to reach the maximum, plus the first. With a width of 300, a maximum of 900 gives
  // 4 pages and 950 gives 5, the last one shorter. Subtracting kSamePosition keeps a rounding
  // error such as 3.0000000001 from adding a page.
  return w > 0 ? int(std::ceil(maxHorizontalScrollPosition_ / w - kSamePosition)) + 1 : 1;
}

int Scroller::verticalPageCount() const {
  const double h = pageHeight();
  return h > 0 ? int(std::ceil(maxVerticalScrollPosition_ / h - kSamePosition)) + 1 : 1;
}

int Scroller::horizontalPageIndex() const {
  const double w = pageWidth();
  if (w <= 0) return 0;
  // Rounds to the nearest page: 460 with a width of 300 is 1.53, so page 2. The clamp keeps
  // over-scrolled positions on the first or last page.
  return std::clamp(int(std::lround(horizontalScrollPosition_ / w)), 0, horizontalPageCount() - 1);
}

int Scroller::verticalPageIndex() const {
  const double h = pageHeight();
  if (h <= 0) return 0;
  return std::clamp(int(std::lround(verticalScrollPosition_ / h)), 0, verticalPageCount() - 1);
}

// Returns the position of the page to rest on. A slow or zero velocity picks the nearest page; a
// flick picks the next one in its direction, however little the content was moved. The velocity is
// that of the content, so positive means towards higher positions.
double Scroller::nearestPage(double pos, Axis axis, double velocity) const {
  const bool horizontal = axis == Axis::Horizontal;
  const double size = horizontal ? pageWidth() : pageHeight();
  const double max = maxPosition(axis);
  if (size <= 0) return std::clamp(pos, 0.0, max);
  const int count = horizontal ? horizontalPageCount() : verticalPageCount();
  const double at = pos / size;
  int page = int(std::lround(at));
  // With pages of 300 and a position of 310, a flick forward gives floor(1.03) + 1 = page 2, and a
  // flick back gives ceil(1.03) - 1 = page 1. The small tolerance makes a position a hair off a
  // page boundary count as on it, so a flick from there moves exactly one page.
  if (velocity >= kPageFlickVelocity) page = int(std::floor(at + kSamePosition)) + 1;
  if (velocity <= -kPageFlickVelocity) page = int(std::ceil(at - kSamePosition)) - 1;
  page = std::clamp(page, 0, count - 1);
  // The last page may be a partial one: page 4 of width 300 would start at 1200, but with a
  // maximum of 950 the result is 950.
  return std::min(page * size, max);
}

// ---- programmatic scrolling ----

void Scroller::scrollToPosition(double horizontal, double vertical, double seconds) {
  // Tells any step still on the call stack, such as an advanceAxis() whose listener called this,
  // that its motion has been superseded.
  ++motionGeneration_;
  stopMotions();
  // The program takes over from the finger. Marking the touch as ignored keeps its later moves
  // from starting a new drag, until the next touch begins.
  if (dragging_) {
    dragging_ = false;
    touchIgnored_ = true;
  }
  if (seconds <= 0) {
    setHorizontalScrollPosition(horizontal);
    setVerticalScrollPosition(vertical);
    // Dispatches "scrollComplete" only if the scroller was scrolling before; a jump from rest ends
    // without that event.
    completeIfResting();
    return;
  }
  // An ease to where the content already is still takes its time, then settles.
  if (!std::isnan(horizontal)) startEase(Axis::Horizontal, horizontal, seconds, true);
  if (!std::isnan(vertical)) startEase(Axis::Vertical, vertical, seconds, true);
}

void Scroller::scrollToPageIndex(int horizontalPage, int verticalPage, double seconds) {
  // Page numbers out of range are clamped to the first or last page, and the resulting position to
  // the maximum, since the last page may be shorter than the others.
  const double h = std::min(std::clamp(horizontalPage, 0, horizontalPageCount() - 1) * pageWidth(),
                            maxHorizontalScrollPosition_);
  const double v =
      std::min(std::clamp(verticalPage, 0, verticalPageCount() - 1) * pageHeight(), maxVerticalScrollPosition_);
  scrollToPosition(h, v, seconds);
}

void Scroller::stopScrolling() {
  ++motionGeneration_;
  stopMotions();
  if (dragging_) {
    dragging_ = false;
    touchIgnored_ = true;
  }
  // Ends the scrolling state without settling, so content stopped past an edge stays there.
  setScrolling(false);
}

// ---- motion ----

bool Scroller::isMoving() const {
  return horizontalMotion_.kind != AxisMotion::Kind::None || verticalMotion_.kind != AxisMotion::Kind::None;
}

void Scroller::stopMotions() {
  horizontalMotion_ = {};
  verticalMotion_ = {};
}

// Replaces whatever the axis was doing, starting from its current position. The generation is left
// alone, so settle() can start an ease from within a motion step; callers that interrupt a motion
// change the generation themselves.
void Scroller::startEase(Axis axis, double to, double seconds, bool settleAfter) {
  AxisMotion& m = motion(axis);
  m = {};
  m.kind = AxisMotion::Kind::Ease;
  m.from = position(axis);
  m.to = to;
  m.duration = seconds * 1000;
  m.settleAfter = settleAfter;
  setScrolling(true);
  ensureMotionRuns();
}

void Scroller::startThrow(Axis axis, double velocity) {
  AxisMotion& m = motion(axis);
  m = {};
  m.kind = AxisMotion::Kind::Throw;
  m.velocity = velocity;
  setScrolling(true);
  ensureMotionRuns();
}

bool Scroller::settle(Axis axis) {
  const double pos = position(axis);
  // For a position of -33 the target is 0; with paging it is the nearest page instead.
  const double target = snapToPages_ ? nearestPage(pos, axis, 0) : std::clamp(pos, 0.0, maxPosition(axis));
  if (std::abs(target - pos) <= kSamePosition) {
    // Removes the remaining rounding difference, so that content at rest sits exactly on the edge
    // or page.
    setAxisScrollPosition(axis, target);
    return false;
  }
  // The target is already in range, so this ease does not need to settle again when it ends.
  startEase(axis, target, kElasticSnapSeconds, false);
  return true;
}

void Scroller::ensureMotionRuns() {
  if (auto* juggler = display::Juggler::current()) {
    juggler->add(motion_);
    return;
  }
  // Without a display nothing advances frames: motions end where they were going.
  for (Axis axis : kAxes) {
    AxisMotion& m = motion(axis);
    // An ease jumps to its target, while a throw, which has no fixed target, simply ends at the
    // current position.
    if (m.kind == AxisMotion::Kind::Ease) setAxisScrollPosition(axis, m.to);
    m = {};
  }
}

void Scroller::advanceMotion(double ms) {
  // A listener called during the first axis's step may stop or replace the motions. The rest of
  // the frame is then dropped, so that a new motion is not advanced by time that passed before it
  // began.
  const auto generation = motionGeneration_;
  advanceAxis(Axis::Horizontal, ms);
  if (generation != motionGeneration_) return;
  advanceAxis(Axis::Vertical, ms);
  if (generation != motionGeneration_) return;
  completeIfResting();
}

void Scroller::advanceAxis(Axis axis, double ms) {
  AxisMotion& m = motion(axis);
  const auto generation = motionGeneration_;
  const double pos = position(axis);
  const double max = maxPosition(axis);
  if (m.kind == AxisMotion::Kind::Throw) {
    const bool outside = pos < 0 || pos > max;
    // Past an edge the speed decays at 0.9 per millisecond instead of the default 0.998: over a 16
    // ms frame about 19% of it is left rather than 97%.
    const double rate = outside ? kEdgeDecelerationRate : decelerationRate_;
    const double decay = std::pow(rate, ms);
    // The distance a speed that decays by `rate` per millisecond covers in `ms`.
    double next = pos + m.velocity * (decay - 1) / std::log(rate);
    m.velocity *= decay;
    bool rests = std::abs(m.velocity) < kMinimumThrowVelocity;
    // Without elastic edges a throw ends right at the edge instead of running past it.
    if (!hasElasticEdges_ && (next < 0 || next > max)) {
      next = std::clamp(next, 0.0, max);
      rests = true;
    }
    // Cleared before the position is set, because the setter dispatches "scroll" and a listener
    // may start a new motion in this same slot, which must not be wiped afterwards.
    if (rests) m.kind = AxisMotion::Kind::None;
    setAxisScrollPosition(axis, next);
    if (generation != motionGeneration_) return;
    // A throw that ran past an edge, or came to rest between pages, is eased back from here.
    if (rests) settle(axis);
  } else if (m.kind == AxisMotion::Kind::Ease) {
    m.elapsed += ms;
    const double ratio = m.duration > 0 ? std::min(1.0, m.elapsed / m.duration) : 1.0;
    const bool done = ratio >= 1;
    // The last step uses the target itself rather than the interpolated value, so the ease ends
    // exactly there.
    const double next = done ? m.to : m.from + (m.to - m.from) * display::applyTransition(display::Transition::EaseOut, ratio);
    const bool settleAfter = m.settleAfter;
    if (done) m.kind = AxisMotion::Kind::None;
    setAxisScrollPosition(axis, next);
    if (generation != motionGeneration_) return;
    if (done && settleAfter) settle(axis);
  }
}

void Scroller::completeIfResting() {
  // Both axes must be at rest and no finger dragging, so one axis finishing early does not end the
  // scrolling.
  if (!isMoving() && !dragging_) setScrolling(false);
}

void Scroller::setScrolling(bool on) {
  if (isScrolling_ == on) return;
  isScrolling_ = on;
  updateThumb();
  // Sent only on the change from scrolling to resting. The flag and the thumb are updated first,
  // so listeners see the scroller at rest.
  if (!on) dispatchEventWith(SCROLL_COMPLETE);
}

// ---- touches ----

bool Scroller::canDrag(Axis axis) const {
  const bool horizontal = axis == Axis::Horizontal;
  const ScrollPolicy policy = horizontal ? horizontalScrollPolicy_ : verticalScrollPolicy_;
  if (policy == ScrollPolicy::Off) return false;
  if (policy == ScrollPolicy::On || maxPosition(axis) > 0) return true;
  // Content that fits can still be pulled elastically under the Auto policy, but only along the
  // main axis: vertically, unless a subclass overrides scrollsHorizontallyByDefault().
  return hasElasticEdges_ && horizontal == scrollsHorizontallyByDefault();
}

// Converts the finger's unrestrained position to the one shown. With an elasticity of 0.33 and a
// maximum of 900, -100 becomes -33 and 1000 becomes 933; without elastic edges they become 0 and
// 900.
double Scroller::elastic(double raw, Axis axis) const {
  const double max = maxPosition(axis);
  if (raw < 0) return hasElasticEdges_ ? raw * elasticity_ : 0;
  if (raw > max) return hasElasticEdges_ ? max + (raw - max) * elasticity_ : max;
  return raw;
}

// The inverse of elastic(), used when a drag starts on content already past an edge: -33 turns
// back into -100. An elasticity of 0 has no inverse, so the position is clamped instead.
double Scroller::unelastic(double pos, Axis axis) const {
  const double max = maxPosition(axis);
  if (elasticity_ <= 0) return std::clamp(pos, 0.0, max);
  if (pos < 0) return pos / elasticity_;
  if (pos > max) return max + (pos - max) / elasticity_;
  return pos;
}

void Scroller::onTouch(display::Event& e) {
  auto* te = dynamic_cast<TouchEvent*>(&e);
  if (!te) return;
  if (touchId_ >= 0 && !te->getTouch(nullptr, std::nullopt, touchId_)) {
    // Our touch ended where we could not hear it (its target left us): start afresh.
    resetTouch();
  }
  // One finger is followed at a time; others that come down meanwhile are passed over. Being
  // enabled is checked only here, so a touch already under way runs on to its end.
  if (touchId_ < 0) {
    if (!isEnabled()) return;
    if (const Touch* t = te->getTouch(this, TouchPhase::Began)) beginTouch(*t);
    return;
  }
  const Touch* t = te->getTouch(nullptr, std::nullopt, touchId_);
  if (!t) return;
  if (t->phase == TouchPhase::Moved)
    moveTouch(*t);
  else if (t->phase == TouchPhase::Ended)
    endTouch(*t);
}

void Scroller::onWheel(display::Event& e) {
  auto* we = dynamic_cast<display::WheelEvent*>(&e);
  if (!we || !isEnabled() || dragging_ || we->deltaY() == 0) return;
  if (verticalScrollPolicy_ == ScrollPolicy::Off || maxVerticalScrollPosition_ <= 0) return;
  // A wheel turn during a throw or a settle starts from where the content is, put back into range.
  const double from = std::clamp(verticalScrollPosition_, 0.0, maxVerticalScrollPosition_);
  double to = std::clamp(from + we->deltaY(), 0.0, maxVerticalScrollPosition_);
  // Only the direction of the wheel counts when paging: a turn of any size is passed on as a flick
  // and moves one page.
  if (snapToPages_) to = nearestPage(from, Axis::Vertical, we->deltaY() > 0 ? kPageFlickVelocity : -kPageFlickVelocity);
  // At the end of the range nothing would move, so the event is left to travel on to an outer
  // scroller. Content past an edge still takes the turn: at 920 with a maximum of 900, it is
  // brought back to 900.
  if (std::abs(to - from) <= kSamePosition && std::abs(verticalScrollPosition_ - from) <= kSamePosition) return;
  e.stopPropagation();
  ++motionGeneration_;
  stopMotions();
  setScrolling(true);
  // Stopping the motions also cancelled any horizontal settle, so that axis is put back into range
  // here.
  setHorizontalScrollPosition(std::clamp(horizontalScrollPosition_, 0.0, maxHorizontalScrollPosition_));
  setVerticalScrollPosition(to);
  completeIfResting();
}

void Scroller::beginTouch(const Touch& t) {
  touchId_ = t.id;
  touchStart_ = t.getLocation(this);
  dragging_ = false;
  touchIgnored_ = false;
  // Must be read before the motions are stopped below. A caught touch never reaches touchStarted()
  // or touchTapped(), so stopping moving content does not select what is under the finger.
  touchCaught_ = isMoving();
  if (touchCaught_) {
    // The finger stops the content where it is; it stays "scrolling" until the finger goes up.
    ++motionGeneration_;
    stopMotions();
  }
  samples_.clear();
  samples_.push_back({t.timestamp, touchStart_});
  if (!touchCaught_) touchStarted(t);
}

void Scroller::moveTouch(const Touch& t) {
  if (touchIgnored_) return;
  display::Stage* stage = this->stage();
  display::DisplayObject* claimant = stage ? stage->touchClaimant(t.id) : nullptr;
  // Once our own drag runs, a claim by another control no longer takes the touch away.
  if (claimant && claimant != this && !dragging_) {
    touchIgnored_ = true;
    touchCancelled();
    // This touch stopped a motion, possibly past an edge. Its end will be skipped as ignored, so
    // the content must be settled now.
    if (touchCaught_) {
      settle(Axis::Horizontal);
      settle(Axis::Vertical);
      completeIfResting();
    }
    return;
  }
  const display::Point at = t.getLocation(this);
  if (!dragging_) {
    const bool h = canDrag(Axis::Horizontal), v = canDrag(Axis::Vertical);
    // Reaching the distance along one draggable axis starts the drag on both axes that may be
    // dragged. Travel along an axis that cannot be dragged does not count.
    const bool far = (h && std::abs(at.x - touchStart_.x) >= minimumDragDistance_) ||
                     (v && std::abs(at.y - touchStart_.y) >= minimumDragDistance_);
    if (!far) return;
    dragging_ = true;
    dragHorizontal_ = h;
    dragVertical_ = v;
    if (stage) stage->claimTouch(t.id, this);
    // The drag starts here, so the content does not jump by the threshold.
    touchStart_ = at;
    // The start is kept in unrestrained finger coordinates, because each move passes through
    // elastic() again. Storing the shown position would apply the elasticity twice and make
    // over-scrolled content jump.
    dragStartHorizontal_ = unelastic(horizontalScrollPosition_, Axis::Horizontal);
    dragStartVertical_ = unelastic(verticalScrollPosition_, Axis::Vertical);
    // Only moves made since the drag began count towards the release speed.
    samples_.clear();
    ++motionGeneration_;
    stopMotions();
    setScrolling(true);
    touchBecameDrag();
    dispatchEventWith(BEGIN_INTERACTION);
    // A listener may have called stopScrolling() or scrollToPosition(), which end the drag.
    if (!dragging_) return;
  }
  if (dragHorizontal_)
    setHorizontalScrollPosition(elastic(dragStartHorizontal_ - (at.x - touchStart_.x), Axis::Horizontal));
  if (!dragging_) return;  // stopped by a scroll listener
  if (dragVertical_) setVerticalScrollPosition(elastic(dragStartVertical_ - (at.y - touchStart_.y), Axis::Vertical));
  if (!dragging_) return;
  // Moves older than the velocity window are dropped as new ones arrive, but the latest two stay
  // whatever their age; release() applies the window again.
  samples_.push_back({t.timestamp, at});
  while (samples_.size() > 2 && samples_.front().time < t.timestamp - kVelocityWindowMs) samples_.pop_front();
}

void Scroller::endTouch(const Touch& t) {
  // Copied first because resetTouch() clears these flags before they are acted on.
  const bool ignored = touchIgnored_, dragged = dragging_, caught = touchCaught_;
  display::Stage* stage = this->stage();
  display::DisplayObject* claimant = stage ? stage->touchClaimant(t.id) : nullptr;
  if (ignored) {
    resetTouch();
    return;
  }
  if (dragged) {
    // Must come before resetTouch(), which clears the dragged axes and the samples that the
    // release needs.
    release(t);
    resetTouch();
    return;
  }
  resetTouch();
  if (caught) {
    // The content was stopped by this touch and never dragged, so it may still lie past an edge or
    // between pages.
    settle(Axis::Horizontal);
    settle(Axis::Vertical);
    completeIfResting();
  } else if (!claimant || claimant == this) {
    touchTapped(t);
  } else {
    touchCancelled();
  }
}

void Scroller::resetTouch() {
  touchId_ = -1;
  dragging_ = false;
  dragHorizontal_ = dragVertical_ = false;
  touchIgnored_ = false;
  touchCaught_ = false;
  samples_.clear();
}

void Scroller::release(const Touch& t) {
  const display::Point at = t.getLocation(this);
  samples_.push_back({t.timestamp, at});
  // The finger's speed over its last moves; none when it rested before letting go.
  double vx = 0, vy = 0;
  const Sample& last = samples_.back();
  // Finds the oldest sample within 100 ms of the finger going up. With y at 300, then 250 at the
  // release 60 ms later, the finger's speed is -0.83 and the content's +0.83, enough for a throw
  // or a page flick. After a longer rest only the release itself qualifies, and the speed stays 0.
  auto first = std::find_if(samples_.begin(), samples_.end(),
                            [&](const Sample& s) { return s.time >= last.time - kVelocityWindowMs; });
  if (first != samples_.end() && last.time > first->time) {
    vx = (last.at.x - first->at.x) / (last.time - first->time);
    vy = (last.at.y - first->at.y) / (last.time - first->time);
  }
  const bool horizontal = dragHorizontal_, vertical = dragVertical_;
  // Cleared before the event, so that a listener calling scrollToPosition() finds the drag already
  // over and its motion is kept by the generation check below.
  dragging_ = false;
  const auto generation = motionGeneration_;
  dispatchEventWith(END_INTERACTION, false,
                    runtime::Value::object({{"horizontalScrollPosition", horizontalScrollPosition_},
                                            {"verticalScrollPosition", verticalScrollPosition_}}));
  if (generation != motionGeneration_) return;  // a listener stopped or moved the content
  for (Axis axis : kAxes) {
    if (axis == Axis::Horizontal ? !horizontal : !vertical) continue;
    // Content moves against the finger.
    const double velocity = -(axis == Axis::Horizontal ? vx : vy);
    const double pos = position(axis);
    // Paging replaces the throw by an ease onto one page. Otherwise content past an edge goes
    // straight back whatever its speed, and only content within the range can be thrown.
    if (snapToPages_) {
      const double page = nearestPage(pos, axis, velocity);
      if (std::abs(page - pos) > kSamePosition) startEase(axis, page, kPageThrowSeconds, false);
    } else if (pos < 0 || pos > maxPosition(axis)) {
      settle(axis);
    } else if (std::abs(velocity) >= kMinimumThrowVelocity) {
      startThrow(axis, velocity);
    }
  }
  // Completes the scrolling at once when no axis was given a motion.
  completeIfResting();
}

// ---- layout and looks ----

void Scroller::setClipContent(bool on) {
  if (clipContent_ == on) return;
  clipContent_ = on;
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void Scroller::setBackgroundSkin(std::shared_ptr<display::DisplayObject> skin) {
  if (skin == backgroundSkin_) return;
  // The old skin is removed only while it is still our child, as it may have been moved to another
  // parent since.
  if (backgroundSkin_ && backgroundSkin_->parent() == this) removeChild(backgroundSkin_.get());
  backgroundSkin_ = std::move(skin);
  if (backgroundSkin_) addChildAt(backgroundSkin_, 0);
  invalidate(INVALIDATION_FLAG_SKIN);
}

void Scroller::setVerticalScrollBarThumb(std::shared_ptr<display::DisplayObject> thumb) {
  if (thumb == verticalThumb_) return;
  if (verticalThumb_ && verticalThumb_->parent() == this) removeChild(verticalThumb_.get());
  verticalThumb_ = std::move(thumb);
  if (verticalThumb_) {
    // Touches on the thumb fall through to the content, so a drag can begin there as well.
    verticalThumb_->setTouchable(false);
    addChildAt(verticalThumb_, getChildIndex(viewPort_.get()) + 1);
  }
  updateThumb();
}

display::DisplayObject* Scroller::hitTest(display::Point local) {
  if (!visible() || !touchable()) return nullptr;
  if (display::DisplayObject* hit = Control::hitTest(local)) return hit;
  // The whole view port takes touches, rows or not, so that empty space drags too.
  const bool inside = local.x >= 0 && local.y >= 0 && local.x < actualWidth() && local.y < actualHeight();
  return inside ? this : nullptr;
}

void Scroller::draw() {
  const bool needsLayout = isInvalid(INVALIDATION_FLAG_SIZE) || isInvalid(INVALIDATION_FLAG_DATA) ||
                           isInvalid(INVALIDATION_FLAG_LAYOUT) || isInvalid(INVALIDATION_FLAG_STYLES) ||
                           isInvalid(INVALIDATION_FLAG_SKIN) || isInvalid(INVALIDATION_FLAG_SELECTED) ||
                           isInvalid(INVALIDATION_FLAG_STATE) ||
                           (isInvalid(INVALIDATION_FLAG_SCROLL) && layoutFollowsScroll());
  if (needsLayout) {
    const double padX = padding().horizontal(), padY = padding().vertical();
    LayoutBounds b;
    // Layout works within the padding: an explicit width of 320 with 10 on either side leaves 300.
    // An axis without an explicit size is left unset, so that the content can determine it.
    if (!std::isnan(explicitWidth())) b.explicitWidth = std::max(0.0, explicitWidth() - padX);
    if (!std::isnan(explicitHeight())) b.explicitHeight = std::max(0.0, explicitHeight() - padY);
    b.minWidth = std::max(0.0, minWidth() - padX);
    b.minHeight = std::max(0.0, minHeight() - padY);
    b.maxWidth = std::max(0.0, maxWidth() - padX);
    b.maxHeight = std::max(0.0, maxHeight() - padY);
    b.scrollX = horizontalScrollPosition_;
    b.scrollY = verticalScrollPosition_;
    const LayoutResult r = layoutContent(b);
    setSizeInternal(r.viewPortWidth + padX, r.viewPortHeight + padY, false);
    viewPortWidth_ = std::max(0.0, actualWidth() - padX);
    viewPortHeight_ = std::max(0.0, actualHeight() - padY);
    contentWidth_ = r.contentWidth;
    contentHeight_ = r.contentHeight;
    const double oldMaxH = maxHorizontalScrollPosition_, oldMaxV = maxVerticalScrollPosition_;
    // Content 1200 wide in a view port of 480 can scroll to 720; content that fits gives 0.
    maxHorizontalScrollPosition_ = std::max(0.0, contentWidth_ - viewPortWidth_);
    maxVerticalScrollPosition_ = std::max(0.0, contentHeight_ - viewPortHeight_);
    // Content that shrank under resting content brings it back into range; a
    // position held past an edge on purpose (stopScrolling) stays.
    if (!dragging_ && !isMoving()) {
      // If the maximum drops from 720 to 500, a position of 700 moves to 500. A position of 760
      // was already past the old maximum, so it is left alone.
      if (horizontalScrollPosition_ > maxHorizontalScrollPosition_ && horizontalScrollPosition_ <= oldMaxH)
        setHorizontalScrollPosition(maxHorizontalScrollPosition_);
      if (verticalScrollPosition_ > maxVerticalScrollPosition_ && verticalScrollPosition_ <= oldMaxV)
        setVerticalScrollPosition(maxVerticalScrollPosition_);
    }
    layoutChrome();
  }
  positionViewPort();
  updateThumb();
}

void Scroller::layoutChrome() {
  const display::Rect all{0, 0, actualWidth(), actualHeight()};
  if (clipContent_ && clipRect() != all)
    setClipRect(all);
  else if (!clipContent_ && clipRect())
    setClipRect(std::nullopt);
  if (backgroundSkin_) {
    backgroundSkin_->setPosition(0, 0);
    backgroundSkin_->setWidth(actualWidth());
    backgroundSkin_->setHeight(actualHeight());
  }
}

void Scroller::positionViewPort() {
  // The view port moves opposite to the position: with a left padding of 10 and a position of 50,
  // it lies at -40.
  viewPort_->setPosition(paddingLeft() - horizontalScrollPosition_, paddingTop() - verticalScrollPosition_);
}

void Scroller::updateThumb() {
  if (!verticalThumb_) return;
  const double max = maxVerticalScrollPosition_, view = viewPortHeight_;
  const bool show = isScrolling_ && max > 0 && view > 0;
  verticalThumb_->setVisible(show);
  if (!show) return;
  const double v = verticalScrollPosition_;
  const double over = v < 0 ? -v : v > max ? v - max : 0;
  // The length is the visible share of the content: a view of 480 with a maximum of 720 gives 480
  // * 480 / 1200 = 192. Over-scroll shortens it pixel by pixel, so 50 past an edge leaves 142.
  const double length = std::clamp(view * view / (view + max) - over, kMinimumThumbHeight, view);
  verticalThumb_->setHeight(length);
  // The thumb travels the space its length leaves free: halfway, at 360 of 720, it sits (480 -
  // 192) * 0.5 = 144 below the top padding. The clamp holds it at the end during over-scroll.
  verticalThumb_->setPosition(actualWidth() - paddingRight() - verticalThumb_->width(),
                              paddingTop() + (view - length) * std::clamp(v / max, 0.0, 1.0));
}

}  // namespace platform::controls
