#pragma once

#include <memory>
#include <string>

#include "platform/base/EventDispatcher.h"
#include "platform/base/Geometry.h"
#include "platform/display/Painter.h"

namespace platform::display {

class DisplayObjectContainer;
class Stage;

// A node of the display list. Children are owned by their container through
// shared pointers; a child knows its parent only as a plain pointer, which the
// container clears when it lets the child go. Make display objects with
// std::make_shared. Rotation is in radians.
class DisplayObject : public EventDispatcher {
 public:
  DisplayObject();
  ~DisplayObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  double x() const { return x_; }
  double y() const { return y_; }
  void setX(double v);
  // Virtual so that an object that keeps its first position hears every move.
  virtual void setY(double v);
  void setPosition(double x, double y);
  double pivotX() const { return pivotX_; }
  double pivotY() const { return pivotY_; }
  void setPivotX(double v);
  void setPivotY(double v);
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  void setScaleX(double v);
  void setScaleY(double v);
  void setScale(double v) {
    setScaleX(v);
    setScaleY(v);
  }
  double rotation() const { return rotation_; }
  void setRotation(double radians);
  double alpha() const { return alpha_; }
  void setAlpha(double v);
  bool visible() const { return visible_; }
  void setVisible(bool v);
  bool touchable() const { return touchable_; }
  void setTouchable(bool v) { touchable_ = v; }

  // The size of the bounds in the parent's space. Setting a size scales the object.
  virtual double width() const;
  virtual double height() const;
  virtual void setWidth(double w);
  virtual void setHeight(double h);

  DisplayObjectContainer* parent() const { return parent_; }
  // The topmost ancestor (this object when it has no parent).
  DisplayObject* root();
  // The stage this object is on, or null.
  Stage* stage() const;
  std::shared_ptr<DisplayObject> sharedFromThis() {
    return std::static_pointer_cast<DisplayObject>(shared_from_this());
  }

  // Position, pivot, scale and rotation as a matrix from local to parent space.
  Matrix transformationMatrix() const;
  // The matrix from local space to `targetSpace` (null: the root's space).
  Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
  // The bounds in the space of `targetSpace` (null: the root's space).
  virtual Rect getBounds(const DisplayObject* targetSpace) const;
  Point localToGlobal(Point local) const;
  Point globalToLocal(Point global) const;

  // The object under a point in local coordinates, for touches: invisible or
  // untouchable objects take none; alpha does not matter.
  virtual DisplayObject* hitTest(Point local);

  // Draws this object; `state` already holds its own matrix and alpha.
  virtual void render(Painter& painter, const RenderState& state) {
    (void)painter;
    (void)state;
  }

  // Removes this object from its parent, and disposes it when asked.
  virtual void removeFromParent(bool dispose = false);
  // Lets go of listeners and resources; the object is not used afterwards.
  virtual void dispose();

  // What a member sees of this object as text (text fields and labels), for
  // the dump of a scripted run and for tests.
  virtual std::string visibleText() const { return {}; }

  // Tells the stage (if any) that the next frame must be painted.
  void setRequiresRedraw();

  std::string className() const override { return "DisplayObject"; }

 protected:
  // The bounds of the object's own content in its local space (leaves).
  virtual Rect localBounds() const { return {}; }
  void bubbleChain(std::vector<std::shared_ptr<EventDispatcher>>& chain) const override;
  void listenersChanged(std::string_view type) override;

 private:
  friend class DisplayObjectContainer;
  friend class Stage;
  // Joins or leaves its stage's enterFrame registry as its listener and its place on a stage say.
  void syncEnterFrame();
  std::string name_;
  double x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true;
  bool touchable_ = true;
  DisplayObjectContainer* parent_ = nullptr;
  Stage* enterFrameStage_ = nullptr;  // the stage whose enterFrame registry holds this object
};

}  // namespace platform::display
