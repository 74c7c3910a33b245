#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Touch.h"

namespace platform::display {

// The root of a display list. Its size is the design viewport; the display
// maps it onto the device pixels. It knows whether anything changed since the
// last paint, and turns raw pointer input into touch events.
class Stage : public DisplayObjectContainer {
 public:
  Stage(double width, double height, Color color = rgb(0x000000));
  ~Stage() override;

  double stageWidth() const { return stageWidth_; }
  double stageHeight() const { return stageHeight_; }
  // Changing the size sends "resize" to the stage.
  void setStageSize(double width, double height);
  Color color() const { return color_; }
  void setColor(Color c);

  // The stage's size cannot be changed through scaling.
  double width() const override { return stageWidth_; }
  double height() const override { return stageHeight_; }
  void setWidth(double) override {}
  void setHeight(double) override {}

  bool needsRedraw() const { return dirty_; }
  void markDirty() {
    if (dirty_) return;
    dirty_ = true;
    if (frameRequester_) frameRequester_(FrameNeed::Paint);
  }
  void clearDirty() { dirty_ = false; }

  // What the stage tells its display when it comes to need frames: a paint
  // (once, when it turns dirty) or enterFrame listeners (when the first registers).
  enum class FrameNeed { Paint, EnterFrame };
  void setFrameRequester(std::function<void(FrameNeed)> fn) { frameRequester_ = std::move(fn); }

  // The objects on this stage that listen to enterFrame, in the order they
  // registered; the display sends them enterFrame each frame instead of walking the tree.
  void dispatchEnterFrame(Event& event);
  int enterFrameListenerCount() const { return int(enterFrameListeners_.size()); }

  // Paints the stage and its children, the stage filling `state.clip` first
  // when `clear` is set. Clears the redraw flag.
  void paint(Painter& painter, const RenderState& state, bool clear = true);

  // Raw input, in stage coordinates. `now` is the scheduler time.
  void touchBegan(int id, double x, double y, double now);
  void touchMoved(int id, double x, double y, double now);
  void touchEnded(int id, double x, double y, double now);
  void hover(double x, double y, double now);
  // Cancels every touch in progress (a window that lost focus): each ends where it is.
  void cancelTouches(double now);
  // A control that takes a touch for itself (a list that starts to drag)
  // claims it; others that reacted to it look here and let go.
  void claimTouch(int id, DisplayObject* claimant);
  DisplayObject* touchClaimant(int id) const;
  int activeTouchCount() const { return int(touches_.size()); }

  // The object under a stage point that would take a touch there.
  DisplayObject* hitTestStage(double x, double y);

  std::string className() const override { return "Stage"; }

 protected:
  DisplayObject* hitTest(Point local) override;

 private:
  friend class DisplayObject;
  void dispatchTouches(const std::vector<Touch>& changed, double now);
  void registerEnterFrame(DisplayObject* object);
  void unregisterEnterFrame(DisplayObject* object);

  double stageWidth_;
  double stageHeight_;
  Color color_;
  bool dirty_ = true;
  std::function<void(FrameNeed)> frameRequester_;
  std::vector<DisplayObject*> enterFrameListeners_;
  std::map<int, Touch> touches_;
  std::map<int, std::weak_ptr<DisplayObject>> claims_;
  // Each open touch's target and its ancestors when it began: a target taken off the
  // stage meanwhile (a skin swapped on press) hands its touch to the nearest of them
  // still on the stage, so the rest of the touch still reaches its control.
  std::map<int, std::vector<std::weak_ptr<DisplayObject>>> chains_;
  void retarget(Touch& t) const;
  Touch hover_;
  double lastTapTime_ = -1e9;
  Point lastTapPoint_;
  int lastTapCount_ = 0;
};

}  // namespace platform::display
