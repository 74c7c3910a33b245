/*
 * Runs the life cycle of a control: changes collect as flags in invalid_, and validate() turns
 * them into one draw() call. Flags set off the stage wait there until the control arrives on one,
 * where it is initialised once and queued. Sizes from outside and from draw() meet in
 * setSizeInternal(), which settles the actual size and announces a change.
 */
#include "platform/controls/Control.h"

#include <algorithm>

#include "platform/controls/ValidationQueue.h"
#include "platform/display/Stage.h"

namespace platform::controls {

Control::Control() {
  // A new control has never been drawn: it draws with the first validation after it arrives on a stage.
  invalid_.insert(INVALIDATION_FLAG_ALL);
  addEventListener(display::Event::ADDED_TO_STAGE, this, &Control::onAddedToStage);
  addEventListener(display::Event::REMOVED_FROM_STAGE, this, &Control::onRemovedFromStage);
}

Control::~Control() {
  if (queued_)
    if (auto* q = ValidationQueue::current()) q->remove(*this);
}

void Control::onAddedToStage(display::Event& e) {
  // Events whose target is another object, such as a descendant, are ignored.
  if (e.target() != this) return;
  depth_ = computeDepth();
  if (!initialized_) {
    // Set before initialize() runs, because invalidate() does not queue a control that is not yet
    // initialised.
    initialized_ = true;
    initialize();
  }
  // Whatever was invalidated off the stage is drawn with the next frame.
  if (!invalid_.empty())
    if (auto* q = ValidationQueue::current()) q->add(*this);
}

void Control::onRemovedFromStage(display::Event& e) {
  if (e.target() != this) return;
  depth_ = 0;
}

int Control::computeDepth() const {
  int d = 0;
  for (const display::DisplayObject* o = parent(); o; o = o->parent()) ++d;
  return d;
}

void Control::invalidate(const std::string& flag) {
  invalid_.insert(flag.empty() ? INVALIDATION_FLAG_ALL : flag);
  setRequiresRedraw();
  // Off the stage the control waits: it is queued again when it arrives.
  if (!initialized_ || queued_ || !stage()) return;
  if (auto* q = ValidationQueue::current()) q->add(*this);
}

bool Control::isInvalid(const std::string& flag) const {
  if (invalid_.empty()) return false;
  // The "all" flag answers yes to every question, so draw() code testing for "data" also runs on
  // the first draw.
  if (flag.empty() || invalid_.count(INVALIDATION_FLAG_ALL)) return true;
  return invalid_.count(flag) != 0;
}

void Control::validate() {
  // The validating_ test stops a draw() that leads back here from starting a second one.
  if (!initialized_ || validating_ || invalid_.empty()) return;
  validating_ = true;
  // draw() reads the flags; flags set while drawing stay for the next validation.
  const auto flags = invalid_;
  draw();
  // Only the copied flags are erased. If "size" was copied and draw() adds "data", then "data"
  // remains and the control is queued again.
  for (const auto& f : flags) invalid_.erase(f);
  validating_ = false;
  if (!invalid_.empty() && stage())
    if (auto* q = ValidationQueue::current()) q->add(*this);
}

double Control::width() const { return actualWidth_ * std::abs(scaleX()); }
double Control::height() const { return actualHeight_ * std::abs(scaleY()); }

void Control::setWidth(double w) {
  // The explicit size is kept unscaled: setting 100 at a scale of 0.5 stores 200, and width()
  // reports 100 again. At scale 0 the value is stored as given.
  const double own = scaleX() != 0 ? w / std::abs(scaleX()) : w;
  if (own == explicitWidth_) return;
  explicitWidth_ = own;
  // Unsetting keeps the present actual size until a later draw measures anew. NaN equals nothing,
  // so the test above does not stop a repeated unset.
  if (std::isnan(own)) {
    invalidate(INVALIDATION_FLAG_SIZE);
    return;
  }
  setSizeInternal(own, actualHeight_, true);
}

void Control::setHeight(double h) {
  const double own = scaleY() != 0 ? h / std::abs(scaleY()) : h;
  if (own == explicitHeight_) return;
  explicitHeight_ = own;
  if (std::isnan(own)) {
    invalidate(INVALIDATION_FLAG_SIZE);
    return;
  }
  setSizeInternal(actualWidth_, own, true);
}

void Control::setSize(double w, double h) {
  setWidth(w);
  setHeight(h);
}

// A new limit leaves the actual size alone until setSizeInternal() next clamps with it.
#define SORVANI_LIMIT_SETTER(name, field)     \
  void Control::name(double v) {              \
    if (field == v) return;                   \
    field = v;                                \
    invalidate(INVALIDATION_FLAG_SIZE);       \
  }
SORVANI_LIMIT_SETTER(setMinWidth, minWidth_)
SORVANI_LIMIT_SETTER(setMinHeight, minHeight_)
SORVANI_LIMIT_SETTER(setMaxWidth, maxWidth_)
SORVANI_LIMIT_SETTER(setMaxHeight, maxHeight_)
#undef SORVANI_LIMIT_SETTER

bool Control::setSizeInternal(double w, double h, bool canInvalidate) {
  if (!std::isnan(explicitWidth_)) w = explicitWidth_;
  if (!std::isnan(explicitHeight_)) h = explicitHeight_;
  // Limits bind explicit sizes too: an explicit 500 with a maximum of 300 gives 300. If the
  // minimum exceeds the maximum, the minimum wins, which also keeps the clamp range valid.
  w = std::clamp(std::isnan(w) ? 0.0 : w, minWidth_, std::max(minWidth_, maxWidth_));
  h = std::clamp(std::isnan(h) ? 0.0 : h, minHeight_, std::max(minHeight_, maxHeight_));
  // An unchanged size sends no event, so listeners that set sizes in turn can come to rest.
  if (w == actualWidth_ && h == actualHeight_) return false;
  actualWidth_ = w;
  actualHeight_ = h;
  if (canInvalidate) invalidate(INVALIDATION_FLAG_SIZE);
  setRequiresRedraw();
  // Sent after both fields are stored, so listeners read the new width and height together.
  dispatchEventWith(display::Event::RESIZE);
  return true;
}

void Control::setIsEnabled(bool v) {
  if (isEnabled_ == v) return;
  isEnabled_ = v;
  invalidate(INVALIDATION_FLAG_STATE);
}

void Control::addStyleName(const std::string& name) {
  if (std::find(styleNameList_.begin(), styleNameList_.end(), name) == styleNameList_.end())
    styleNameList_.push_back(name);
}

void Control::removeStyleName(const std::string& name) {
  std::erase(styleNameList_, name);
  if (styleName_ == name) styleName_.clear();
}

bool Control::hasStyleName(const std::string& name) const {
  return styleName_ == name || std::find(styleNameList_.begin(), styleNameList_.end(), name) != styleNameList_.end();
}

display::Rect Control::getBounds(const display::DisplayObject* targetSpace) const {
  // A control's bounds are its actual size, whatever its children overhang.
  return getTransformationMatrix(targetSpace).mapRect({0, 0, actualWidth_, actualHeight_});
}

display::DisplayObject* Control::hitTest(display::Point local) {
  if (!visible() || !touchable()) return nullptr;
  // Children and the sprite's own test come first; the enlarged touch area counts only when they
  // find nothing.
  if (auto* hit = Sprite::hitTest(local)) return hit;
  if (minTouchWidth_ > 0 || minTouchHeight_ > 0) return touchAreaContains(local) ? this : nullptr;
  return nullptr;
}

bool Control::touchAreaContains(display::Point local) const {
  const double w = std::max(actualWidth_, minTouchWidth_);
  const double h = std::max(actualHeight_, minTouchHeight_);
  // The extra size is split evenly: a 20 x 30 control with a minimum touch width of 44 gets an
  // area from x = -12 to 32, with its height unchanged.
  const display::Rect area{(actualWidth_ - w) / 2, (actualHeight_ - h) / 2, w, h};
  return area.contains(local);
}

void Control::dispose() {
  if (queued_)
    if (auto* q = ValidationQueue::current()) q->remove(*this);
  Sprite::dispose();
}

}  // namespace platform::controls
