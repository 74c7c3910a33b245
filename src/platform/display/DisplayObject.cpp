/*
 * Places a node of the display tree in space and tells its stage when it changes. A setter stores
 * its value and setRequiresRedraw climbs the parent links to mark the stage at the top dirty.
 * Bounds and point mapping all go through getTransformationMatrix, which chains the matrices of
 * the nodes on the way. The enterFrame registration is brought up to date from two sides:
 * listenersChanged here, and the container when a subtree joins or leaves a stage.
 */
#include "platform/display/DisplayObject.h"

#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace platform::display {

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
  // The registry was given a plain pointer to this object, which must be withdrawn before the
  // object is gone.
  if (enterFrameStage_) enterFrameStage_->unregisterEnterFrame(this);
}

void DisplayObject::listenersChanged(std::string_view type) {
  if (type == Event::ENTER_FRAME) syncEnterFrame();
}

void DisplayObject::syncEnterFrame() {
  // Spares the climb to the top for an object that neither listens nor is registered.
  if (!enterFrameStage_ && !hasEventListener(Event::ENTER_FRAME)) return;
  Stage* on = hasEventListener(Event::ENTER_FRAME) ? stage() : nullptr;
  if (on == enterFrameStage_) return;
  if (enterFrameStage_) enterFrameStage_->unregisterEnterFrame(this);
  if (on) on->registerEnterFrame(this);
}

void DisplayObject::setRequiresRedraw() {
  DisplayObject* top = this;
  while (top->parent_) top = top->parent_;
  // Off stage the topmost node is no Stage and nothing is marked; addChildAt asks for the redraw
  // when the tree joins one.
  if (auto* s = dynamic_cast<Stage*>(top)) s->markDirty();
}

#define SORVANI_SETTER(name, field)     \
  void DisplayObject::name(double v) {  \
    if (field == v) return;             \
    field = v;                          \
    setRequiresRedraw();                \
  }
SORVANI_SETTER(setX, x_)
SORVANI_SETTER(setY, y_)
SORVANI_SETTER(setPivotX, pivotX_)
SORVANI_SETTER(setPivotY, pivotY_)
SORVANI_SETTER(setScaleX, scaleX_)
SORVANI_SETTER(setScaleY, scaleY_)
SORVANI_SETTER(setAlpha, alpha_)
#undef SORVANI_SETTER

void DisplayObject::setRotation(double radians) {
  // Kept within -pi..pi like the original display list.
  double r = std::fmod(radians, 2 * M_PI);
  // An angle of 3π/2 becomes -π/2 here. Comparing after the wrap means a full turn from 0 counts
  // as no change.
  if (r < -M_PI) r += 2 * M_PI;
  if (r > M_PI) r -= 2 * M_PI;
  if (rotation_ == r) return;
  rotation_ = r;
  setRequiresRedraw();
}

void DisplayObject::setPosition(double x, double y) {
  setX(x);
  setY(y);
}

void DisplayObject::setVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  setRequiresRedraw();
}

// Without a parent the target is null, which still applies this object's own matrix, so its scale
// counts there too.
double DisplayObject::width() const { return getBounds(parent_).width; }
double DisplayObject::height() const { return getBounds(parent_).height; }

void DisplayObject::setWidth(double w) {
  // Scale so that the bounds get the asked width (from scale 1 when it was 0).
  if (scaleX_ == 0) setScaleX(1);
  const double current = width();
  // Bounds 100 wide at scale 2, asked to be 50, give scale 2 * 50 / 100 = 1. Bounds of no width
  // have no ratio to work from and keep their scale.
  if (current != 0) setScaleX(scaleX_ * w / current);
}

void DisplayObject::setHeight(double h) {
  if (scaleY_ == 0) setScaleY(1);
  const double current = height();
  if (current != 0) setScaleY(scaleY_ * h / current);
}

DisplayObject* DisplayObject::root() {
  DisplayObject* top = this;
  while (top->parent_) top = top->parent_;
  return top;
}

Stage* DisplayObject::stage() const {
  const DisplayObject* top = this;
  while (top->parent_) top = top->parent_;
  return dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
}

Matrix DisplayObject::transformationMatrix() const {
  // The pivot goes to the origin first, so that scale and rotation work around it and it lands on
  // x, y. With pivot 10, scale 2 and x 100, local 10 maps to 100 and local 15 to 110.
  Matrix m = Matrix::translation(-pivotX_, -pivotY_).then(Matrix::scaling(scaleX_, scaleY_));
  if (rotation_ != 0) {
    const double cs = std::cos(rotation_), sn = std::sin(rotation_);
    m = m.then(Matrix{cs, sn, -sn, cs, 0, 0});
  }
  return m.then(Matrix::translation(x_, y_));
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
  if (targetSpace == this) return {};
  if (targetSpace == parent_ && parent_) return transformationMatrix();
  // Up to the root, then down into the target's space.
  Matrix up;
  for (const DisplayObject* o = this; o; o = o->parent_) {
    // The target is an ancestor: its own matrix is left out, as the result is in its local space.
    if (o == targetSpace) return up;
    up = up.then(o->transformationMatrix());
  }
  if (!targetSpace) return up;
  Matrix targetUp;
  for (const DisplayObject* o = targetSpace; o; o = o->parent_) targetUp = targetUp.then(o->transformationMatrix());
  // The target lies on another branch, so both paths run to the top and the target's is inverted
  // to come back down. This has a meaning only when both share the same top.
  return up.then(targetUp.inverted());
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
  return getTransformationMatrix(targetSpace).mapRect(localBounds());
}

Point DisplayObject::localToGlobal(Point local) const { return getTransformationMatrix(nullptr).apply(local); }

Point DisplayObject::globalToLocal(Point global) const {
  return getTransformationMatrix(nullptr).inverted().apply(global);
}

DisplayObject* DisplayObject::hitTest(Point local) {
  if (!visible_ || !touchable_) return nullptr;
  return localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::removeFromParent(bool dispose) {
  if (parent_) {
    // The returned pointer is dropped at once and may be the last owner, so nothing of this object
    // may be used after this call.
    parent_->removeChild(this, dispose);
  } else if (dispose) {
    this->dispose();
  }
}

void DisplayObject::dispose() { removeEventListeners(); }

void DisplayObject::bubbleChain(std::vector<std::shared_ptr<EventDispatcher>>& chain) const {
  // Nearest ancestor first, the order of bubbling. An ancestor that no shared pointer owns cannot
  // be locked and is left out.
  for (DisplayObjectContainer* p = parent_; p; p = p->parent()) {
    if (auto s = p->weak_from_this().lock()) chain.push_back(std::move(s));
  }
}

}  // namespace platform::display
