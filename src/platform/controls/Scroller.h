#pragma once

#include <deque>
#include <memory>
#include <string_view>

#include "platform/controls/Control.h"
#include "platform/controls/Layout.h"
#include "platform/controls/Padded.h"
#include "platform/display/Touch.h"

namespace platform::controls {

// When a scroller lets a finger drag its content along an axis: Auto when the
// content is larger than the view port along it (or, with elastic edges, along
// the scroller's main axis even when it is not), On always, Off never.
enum class ScrollPolicy { Auto, On, Off };

// The base of List and ScrollContainer: a view port over content that is
// dragged with a finger, thrown, and bounced back at its edges.
//
// Children: the view port (viewPort(), the layer whose children are the
// content, moved by the scroll position), above it the vertical scroll thumb;
// a background skin, when set, lies at the bottom. The scroller's own addChild
// places other things behind (addChildAt(x, 0), like a refresh strip) or over
// the view port; they do not scroll.
//
// Scroll positions are in content pixels; 0..max is the regular range, and
// with elastic edges a drag may pull the content past either end (a negative
// position, or one past the maximum), by `elasticity` of the finger's travel.
// "scroll" is dispatched on every change of position, over-scroll included;
// "scrollComplete" when the scroller comes to rest after scrolling;
// "beginInteraction" when a finger starts dragging and "endInteraction" when
// it lets go (data: {horizontalScrollPosition, verticalScrollPosition} at the
// moment of release). Motion runs on the display's juggler, frame by frame.
//
// Touches: a finger that moves more than minimumDragDistance along an axis
// that can scroll starts a drag; the scroller then claims the touch on the
// stage (Stage::claimTouch), so that a button under the finger lets it go. A
// touch another control claimed first is left to it. A touch that lands while
// the content is moving stops it (and is no tap).
//
// The desktop's mouse wheel (a WheelEvent from the object under the pointer)
// moves the content vertically by its delta at once, within the regular range:
// it never pulls past an edge. A scroller at its end that way, or one that
// cannot scroll vertically, lets the wheel go on to a scroller around it.
class Scroller : public Control, public Padded {
 public:
  static constexpr std::string_view SCROLL_COMPLETE = "scrollComplete";
  static constexpr std::string_view BEGIN_INTERACTION = "beginInteraction";
  static constexpr std::string_view END_INTERACTION = "endInteraction";

  static constexpr double kDefaultElasticity = 0.33;
  static constexpr double kDefaultMinimumDragDistance = 12;
  // Of the throw velocity, what is left after each millisecond.
  static constexpr double kDefaultDecelerationRate = 0.998;
  // Past an edge a throw dies out much faster.
  static constexpr double kEdgeDecelerationRate = 0.9;
  // The ease back from over-scroll to the edge, and the ease onto a page.
  static constexpr double kElasticSnapSeconds = 0.5;
  static constexpr double kPageThrowSeconds = 0.5;
  static constexpr double kDefaultScrollSeconds = 0.5;

  Scroller();
  ~Scroller() override;

  double horizontalScrollPosition() const { return horizontalScrollPosition_; }
  double verticalScrollPosition() const { return verticalScrollPosition_; }
  // Moves the content now (over-scroll allowed); the motion in progress goes on.
  void setHorizontalScrollPosition(double position);
  void setVerticalScrollPosition(double position);
  double minHorizontalScrollPosition() const { return 0; }
  double minVerticalScrollPosition() const { return 0; }
  double maxHorizontalScrollPosition() const { return maxHorizontalScrollPosition_; }
  double maxVerticalScrollPosition() const { return maxVerticalScrollPosition_; }

  // A page is the view port's size unless set (0 clears).
  double pageWidth() const;
  double pageHeight() const;
  void setPageWidth(double w) { explicitPageWidth_ = w; }
  void setPageHeight(double h) { explicitPageHeight_ = h; }
  // The page nearest the scroll position, 0..count-1.
  int horizontalPageIndex() const;
  int verticalPageIndex() const;
  int horizontalPageCount() const;
  int verticalPageCount() const;

  // Eases to a position (NaN keeps an axis) over `seconds`; 0 jumps. When the
  // ease ends outside the regular range, the content settles back into it, so
  // scrolling to the current position over a while holds it there, then lets
  // it settle.
  void scrollToPosition(double horizontal, double vertical, double seconds = kDefaultScrollSeconds);
  void scrollToPageIndex(int horizontalPage, int verticalPage, double seconds = kDefaultScrollSeconds);
  // Stops every motion where it is, also out of the regular range, and lets go
  // of a drag in progress (the finger's further moves are ignored).
  void stopScrolling();
  // From the start of a drag or motion until the content rests.
  bool isScrolling() const { return isScrolling_; }
  // Whether a finger is dragging the content now.
  bool isDragging() const { return dragging_; }

  bool hasElasticEdges() const { return hasElasticEdges_; }
  void setHasElasticEdges(bool on) { hasElasticEdges_ = on; }
  double elasticity() const { return elasticity_; }
  void setElasticity(double v) { elasticity_ = v; }
  // After a drag the content settles on a whole page.
  bool snapToPages() const { return snapToPages_; }
  void setSnapToPages(bool on) { snapToPages_ = on; }
  ScrollPolicy horizontalScrollPolicy() const { return horizontalScrollPolicy_; }
  ScrollPolicy verticalScrollPolicy() const { return verticalScrollPolicy_; }
  void setHorizontalScrollPolicy(ScrollPolicy p) { horizontalScrollPolicy_ = p; }
  void setVerticalScrollPolicy(ScrollPolicy p) { verticalScrollPolicy_ = p; }
  double minimumDragDistance() const { return minimumDragDistance_; }
  void setMinimumDragDistance(double d) { minimumDragDistance_ = d; }
  double decelerationRate() const { return decelerationRate_; }
  void setDecelerationRate(double r) { decelerationRate_ = r; }
  // Whether the scroller clips what it shows to its own rectangle.
  bool clipContent() const { return clipContent_; }
  void setClipContent(bool on);

  // Stretched over the whole scroller, behind everything.
  const std::shared_ptr<display::DisplayObject>& backgroundSkin() const { return backgroundSkin_; }
  void setBackgroundSkin(std::shared_ptr<display::DisplayObject> skin);
  // The thumb of the vertical scroll bar: shown at the right edge while the
  // content scrolls, as long as it is taller than the view port.
  const std::shared_ptr<display::DisplayObject>& verticalScrollBarThumb() const { return verticalThumb_; }
  void setVerticalScrollBarThumb(std::shared_ptr<display::DisplayObject> thumb);

  double viewPortWidth() const { return viewPortWidth_; }
  double viewPortHeight() const { return viewPortHeight_; }
  // The layer holding the content.
  const std::shared_ptr<display::Sprite>& viewPort() const { return viewPort_; }

  display::DisplayObject* hitTest(display::Point local) override;
  void dispose() override;
  std::string className() const override { return "Scroller"; }

 protected:
  // Lays out the content for these bounds (inner size, scroll position) and
  // says how large it and the view port are.
  virtual LayoutResult layoutContent(const LayoutBounds& bounds) = 0;
  // Whether the content must be laid out again when only the scroll position
  // changed (a virtual list makes the rows that came into view).
  virtual bool layoutFollowsScroll() const { return false; }
  // The axis along which elastic edges let a short content be pulled.
  virtual bool scrollsHorizontallyByDefault() const { return false; }

  // For subclasses that react to touches on their content (a list's rows).
  // A finger came down (not on moving content).
  virtual void touchStarted(const display::Touch& touch) { (void)touch; }
  // The touch became a drag of the content.
  virtual void touchBecameDrag() {}
  // The touch went to someone else (another control claimed it).
  virtual void touchCancelled() {}
  // The finger went up without dragging, on a touch no other control claimed.
  virtual void touchTapped(const display::Touch& touch) { (void)touch; }

  void draw() override;

 private:
  void paddingChanged() override { invalidate(INVALIDATION_FLAG_LAYOUT); }

  enum class Axis { Horizontal, Vertical };
  // Both axes, horizontal first: the order motions advance and settle in.
  static constexpr Axis kAxes[] = {Axis::Horizontal, Axis::Vertical};
  class Motion;
  struct AxisMotion {
    enum class Kind { None, Throw, Ease };
    Kind kind = Kind::None;
    double velocity = 0;  // content pixels per millisecond (Throw)
    double from = 0, to = 0, elapsed = 0, duration = 0;  // milliseconds (Ease)
    bool settleAfter = true;  // settle into the regular range when the ease ends
  };
  struct Sample {
    double time;
    display::Point at;
  };

  void onTouch(display::Event& e);
  void onWheel(display::Event& e);
  void beginTouch(const display::Touch& touch);
  void moveTouch(const display::Touch& touch);
  void endTouch(const display::Touch& touch);
  void resetTouch();
  void release(const display::Touch& touch);
  bool canDrag(Axis axis) const;

  double position(Axis axis) const {
    return axis == Axis::Horizontal ? horizontalScrollPosition_ : verticalScrollPosition_;
  }
  double maxPosition(Axis axis) const {
    return axis == Axis::Horizontal ? maxHorizontalScrollPosition_ : maxVerticalScrollPosition_;
  }
  void setAxisScrollPosition(Axis axis, double v) {
    axis == Axis::Horizontal ? setHorizontalScrollPosition(v) : setVerticalScrollPosition(v);
  }
  AxisMotion& motion(Axis axis) { return axis == Axis::Horizontal ? horizontalMotion_ : verticalMotion_; }
  bool isMoving() const;
  // Finger travel to over-scroll and back, with the elasticity.
  double elastic(double raw, Axis axis) const;
  double unelastic(double position, Axis axis) const;
  double nearestPage(double position, Axis axis, double velocity) const;

  void startEase(Axis axis, double to, double seconds, bool settleAfter);
  void startThrow(Axis axis, double velocity);
  // Eases back into the regular range (or onto a page); false when already there.
  bool settle(Axis axis);
  void stopMotions();
  void ensureMotionRuns();
  void advanceMotion(double ms);
  void advanceAxis(Axis axis, double ms);
  void completeIfResting();
  void setScrolling(bool on);

  void positionViewPort();
  void layoutChrome();
  void updateThumb();

  std::shared_ptr<display::Sprite> viewPort_;
  std::shared_ptr<display::DisplayObject> backgroundSkin_;
  std::shared_ptr<display::DisplayObject> verticalThumb_;
  std::shared_ptr<Motion> motion_;

  double horizontalScrollPosition_ = 0, verticalScrollPosition_ = 0;
  double maxHorizontalScrollPosition_ = 0, maxVerticalScrollPosition_ = 0;
  double viewPortWidth_ = 0, viewPortHeight_ = 0;
  double contentWidth_ = 0, contentHeight_ = 0;
  double explicitPageWidth_ = 0, explicitPageHeight_ = 0;

  bool hasElasticEdges_ = true;
  double elasticity_ = kDefaultElasticity;
  bool snapToPages_ = false;
  ScrollPolicy horizontalScrollPolicy_ = ScrollPolicy::Auto;
  ScrollPolicy verticalScrollPolicy_ = ScrollPolicy::Auto;
  double minimumDragDistance_ = kDefaultMinimumDragDistance;
  double decelerationRate_ = kDefaultDecelerationRate;
  bool clipContent_ = true;

  AxisMotion horizontalMotion_, verticalMotion_;
  std::uint64_t motionGeneration_ = 0;  // changes whenever motions are replaced or stopped
  bool isScrolling_ = false;

  int touchId_ = -1;
  bool dragging_ = false;
  bool dragHorizontal_ = false, dragVertical_ = false;
  bool touchIgnored_ = false;  // claimed by another, or stopped: the rest of the touch is not ours
  bool touchCaught_ = false;   // landed on moving content
  display::Point touchStart_;
  double dragStartHorizontal_ = 0, dragStartVertical_ = 0;
  std::deque<Sample> samples_;
};

}  // namespace platform::controls
