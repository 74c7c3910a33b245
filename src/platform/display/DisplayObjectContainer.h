#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform::display {

// A display object with children, drawn in order (the last on top).
// "added" and "removed" are sent to the child itself and bubble up through its
// ancestors; "addedToStage" and "removedFromStage" reach every object of the
// child's subtree when the move joins or leaves a stage.
class DisplayObjectContainer : public DisplayObject {
 public:
  DisplayObjectContainer() = default;
  ~DisplayObjectContainer() override;

  template <class T>
  std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
    addChildAt(child, numChildren());
    return child;
  }
  // Adds (or moves) a child to an index; a child of another container leaves it first.
  void addChildAt(std::shared_ptr<DisplayObject> child, int index);
  // Removes a child; returns it so the caller may keep it alive.
  std::shared_ptr<DisplayObject> removeChild(DisplayObject* child, bool dispose = false);
  std::shared_ptr<DisplayObject> removeChildAt(int index, bool dispose = false);
  void removeChildren(int beginIndex = 0, int endIndex = -1, bool dispose = false);

  int numChildren() const { return int(children_.size()); }
  DisplayObject* getChildAt(int index) const;
  std::shared_ptr<DisplayObject> childAt(int index) const;
  DisplayObject* getChildByName(std::string_view name) const;
  int getChildIndex(const DisplayObject* child) const;
  void setChildIndex(DisplayObject* child, int index);
  bool contains(const DisplayObject* object) const;  // itself or a descendant
  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

  // A clipping rectangle in local space; children are drawn and hit only inside it.
  const std::optional<Rect>& clipRect() const { return clipRect_; }
  void setClipRect(std::optional<Rect> r);

  Rect getBounds(const DisplayObject* targetSpace) const override;
  DisplayObject* hitTest(Point local) override;
  void render(Painter& painter, const RenderState& state) override;
  void dispose() override;

  // Sends the event to this object and every descendant (each its own target).
  void broadcastEvent(Event& event);
  void broadcastEventWith(std::string_view type, runtime::Value data = {});

  std::string className() const override { return "DisplayObjectContainer"; }

 private:
  // A subtree that joined or left a stage updates that stage's enterFrame registry.
  static void syncEnterFrameOf(DisplayObject& object);

  std::vector<std::shared_ptr<DisplayObject>> children_;
  std::optional<Rect> clipRect_;
};

}  // namespace platform::display
