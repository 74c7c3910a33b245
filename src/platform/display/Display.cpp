/*
 * Drives two stages from one scheduler: the main stage, scaled into the view port, and an overlay
 * in surface coordinates painted above it. A frame advances the juggler, runs the frame handlers,
 * sends enterFrame and then asks for a paint if something is dirty; the painting itself happens
 * later, in paint(). The frame listener is switched off while nothing needs frames, so whatever
 * creates work has to go through requestFrame() or updateFrameDemand(). Touches are mapped back
 * through the view port and stay with the stage they began on.
 */
#include "platform/display/Display.h"

#include <algorithm>

#include "platform/display/WheelEvent.h"
#include "platform/runtime/Diagnostics.h"

namespace platform::display {
namespace {
// Returned by reference so that the constructor can install itself. The display built last is the
// current one, and destroying an older one leaves it in place.
Display*& currentDisplay() {
  static Display* d = nullptr;
  return d;
}
constexpr double kFpsWindowMs = 1000;
}  // namespace

Display::Display(runtime::Scheduler& scheduler, Rect viewPort, double stageWidth, double stageHeight)
    : scheduler_(scheduler),
      viewPort_(viewPort),
      stage_(std::make_shared<Stage>(stageWidth, stageHeight)),
      overlay_(std::make_shared<Stage>(viewPort.right(), viewPort.bottom(), 0)) {
  currentDisplay() = this;
  frameListener_ = scheduler_.addFrameListener([this](double passed) { onFrame(passed); });
  juggler_.setWakeUp([this] { updateFrameDemand(); });
  // A paint need asks for one frame outright; other needs only have the demand worked out again
  // from the listener counts.
  const auto onNeed = [this](Stage::FrameNeed need) {
    if (need == Stage::FrameNeed::Paint)
      requestFrame();
    else
      updateFrameDemand();
  };
  stage_->setFrameRequester(onNeed);
  overlay_->setFrameRequester(onNeed);
  // The first frame paints the new stages and settles whatever the first turn queued.
  frameRequested_ = true;
}

Display::~Display() {
  // These callbacks capture this display, so they are cut before its members go away.
  juggler_.setWakeUp(nullptr);
  stage_->setFrameRequester(nullptr);
  overlay_->setFrameRequester(nullptr);
  scheduler_.removeFrameListener(frameListener_);
  if (currentDisplay() == this) currentDisplay() = nullptr;
}

Display* Display::current() { return currentDisplay(); }

void Display::setViewPort(Rect r) {
  viewPort_ = r;
  stage_->markDirty();
}

void Display::setSurfaceSize(double width, double height) { overlay_->setStageSize(width, height); }

void Display::createRoot(RootFactory factory) {
  // The factory runs from a timer, not inside this call, so the caller can still add a
  // ROOT_CREATED listener afterwards. A null root adds nothing and sends no event.
  scheduler_.setTimeout(0, [this, factory = std::move(factory)] {
    root_ = factory();
    if (!root_) return;
    stage_->addChild(root_);
    dispatchEventWith(Event::ROOT_CREATED, false);
  });
}

void Display::start() {
  started_ = true;
  stopped_ = false;
  stage_->markDirty();
  requestFrame();
}

void Display::stop() {
  started_ = false;
  // stopped_ holds back the frames themselves, while started_ only gates the paint request, so
  // frames can run for the juggler and handlers without painting.
  stopped_ = true;
  updateFrameDemand();
}

void Display::requestFrame() {
  frameRequested_ = true;
  updateFrameDemand();
}

void Display::updateFrameDemand() {
  if (inFrame_) return;  // the end of the frame decides
  framesWanted_ = !stopped_ && (frameRequested_ || !juggler_.isEmpty() || stage_->enterFrameListenerCount() > 0 ||
                                overlay_->enterFrameListenerCount() > 0);
  scheduler_.setFrameListenerActive(frameListener_, framesWanted_);
}

runtime::TimerId Display::addFrameHandler(std::function<void(double)> fn) {
  const auto id = nextHandlerId_++;
  frameHandlers_.emplace_back(id, std::move(fn));
  return id;
}

void Display::removeFrameHandler(runtime::TimerId id) {
  // Emptied, not erased, because onFrame() may be walking this vector by index; the entry is
  // dropped at the end of that walk.
  for (auto& h : frameHandlers_)
    if (h.first == id) h.second = nullptr;
}

void Display::onFrame(double passedMs) {
  inFrame_ = true;
  frameRequested_ = false;  // what asks during this frame gets the next one
  // Decided at the end even when a callback throws out of the frame.
  struct FrameEnd {
    Display& display;
    ~FrameEnd() {
      // Must be cleared first, since updateFrameDemand() returns early while inFrame_ is set.
      display.inFrame_ = false;
      display.updateFrameDemand();
    }
  } frameEnd{*this};
  // First, so that the frame handlers (validation) and enterFrame see this frame's tween values.
  juggler_.advanceTime(passedMs / 1000.0);
  // The count is fixed here, so a handler added during the walk first runs in the next frame.
  const size_t count = frameHandlers_.size();
  for (size_t i = 0; i < count && i < frameHandlers_.size(); ++i) {
    // A copy, because a handler that adds another may move the vector's storage, and one that
    // removes itself would empty the function being run.
    auto fn = frameHandlers_[i].second;
    if (fn) runtime::guarded("frame", [&] { fn(passedMs); });
  }
  std::erase_if(frameHandlers_, [](const auto& h) { return !h.second; });
  Event enterFrame{std::string(Event::ENTER_FRAME), false, passedMs};
  stage_->dispatchEnterFrame(enterFrame);
  overlay_->dispatchEnterFrame(enterFrame);
  // Checked last, so that changes made by tweens, handlers and enterFrame are in this paint.
  // paintRequested_ stays set until paint() runs, which keeps a single request outstanding however
  // many frames pass.
  if (started_ && needsPaint() && !paintRequested_ && paintRequester_) {
    paintRequested_ = true;
    paintRequester_();
  }
}

bool Display::needsPaint() const { return stage_->needsRedraw() || overlay_->needsRedraw(); }

void Display::paint(Painter& painter) {
  paintRequested_ = false;
  painter.resetDrawCalls();
  const Rect surface{0, 0, overlay_->stageWidth(), overlay_->stageHeight()};
  RenderState base{Matrix{}, 1.0, surface};
  // Black shows only around a viewport that leaves part of the surface bare, or
  // under a stage colour that is not opaque.
  const bool stageCovers = viewPort_.intersection(surface) == surface && (stage_->color() >> 24) == 0xFF;
  if (!stageCovers) painter.fillRect(base, surface, rgb(0x000000));
  // Stage units to surface units: a stage 320 wide in a view port 640 wide gives 2. A stage
  // without size falls back to 1 and avoids a division by zero.
  const double sx = stage_->stageWidth() > 0 ? viewPort_.width / stage_->stageWidth() : 1;
  const double sy = stage_->stageHeight() > 0 ? viewPort_.height / stage_->stageHeight() : 1;
  RenderState stageState{Matrix::scaling(sx, sy).then(Matrix::translation(viewPort_.x, viewPort_.y)), 1.0,
                         viewPort_.intersection(surface)};
  stage_->paint(painter, stageState);
  overlay_->paint(painter, base, false);
  const double now = scheduler_.now();
  ++stats_.framesPainted;
  stats_.drawCalls = painter.drawCalls();
  stats_.lastPaintMs = now;
  ++fpsFrames_;
  // The rate is an average over a window of at least a second: 30 paints in 1200 ms give 25. Until
  // the window closes, the previous figure stands.
  if (now - fpsWindowStart_ >= kFpsWindowMs) {
    stats_.fps = fpsFrames_ * 1000.0 / std::max(1.0, now - fpsWindowStart_);
    fpsWindowStart_ = now;
    fpsFrames_ = 0;
  }
}

// The inverse of the transform in paint(). With a view port at x 100, 640 wide, and a stage 320
// wide, x 420 becomes (420 - 100) * 0.5 = 160.
Point Display::deviceToStage(double x, double y) const {
  const double sx = viewPort_.width > 0 ? stage_->stageWidth() / viewPort_.width : 1;
  const double sy = viewPort_.height > 0 ? stage_->stageHeight() / viewPort_.height : 1;
  return {(x - viewPort_.x) * sx, (y - viewPort_.y) * sy};
}

Stage* Display::touchStage(double x, double y, Point& at) const {
  DisplayObject* hit = overlay_->hitTestStage(x, y);
  // A hit on the bare overlay stage does not count, so touches pass through its empty areas to the
  // main stage.
  if (hit && hit != overlay_.get()) {
    at = {x, y};
    return overlay_.get();
  }
  at = deviceToStage(x, y);
  return stage_.get();
}

void Display::touchBegan(int id, double x, double y) {
  Point at;
  Stage* s = touchStage(x, y, at);
  // Remembered until the touch ends, so a drag that leaves an overlay object still reports to the
  // overlay, in the same coordinates.
  touchOwners_[id] = s;
  s->touchBegan(id, at.x, at.y, scheduler_.now());
}

void Display::touchMoved(int id, double x, double y) {
  auto it = touchOwners_.find(id);
  if (it == touchOwners_.end()) return;
  const Point at = it->second == overlay_.get() ? Point{x, y} : deviceToStage(x, y);
  it->second->touchMoved(id, at.x, at.y, scheduler_.now());
}

void Display::touchEnded(int id, double x, double y) {
  auto it = touchOwners_.find(id);
  if (it == touchOwners_.end()) return;
  Stage* s = it->second;
  // Forgotten before the stage is told, so a callback that reuses this id does not have its new
  // entry erased.
  touchOwners_.erase(it);
  const Point at = s == overlay_.get() ? Point{x, y} : deviceToStage(x, y);
  s->touchEnded(id, at.x, at.y, scheduler_.now());
}

void Display::hover(double x, double y) {
  const Point at = deviceToStage(x, y);
  stage_->hover(at.x, at.y, scheduler_.now());
}

void Display::wheel(double x, double y, double deltaY) {
  Point at;
  Stage* s = touchStage(x, y, at);
  // The delta is a distance and needs only the vertical scale, not the view port's offset: 10 on a
  // view port 960 high becomes 5 on a stage 480 high.
  const double scale = s == overlay_.get() || viewPort_.height <= 0 ? 1 : stage_->stageHeight() / viewPort_.height;
  DisplayObject* hit = s->hitTestStage(at.x, at.y);
  if (!hit) return;
  WheelEvent e(at, deltaY * scale);
  hit->dispatchEvent(e);
}

void Display::setShowStats(bool on) {
  if (showStats_ == on) return;
  showStats_ = on;
  overlay_->markDirty();
  dispatchEventWith(Event::CHANGE);  // the statistics box starts or stops its readings
}

void Display::simulateContextLoss() {
  if (!handleLostContext_) return;
  contextLost_ = true;
}

void Display::restoreContext() {
  if (!contextLost_) return;
  contextLost_ = false;
  // The restore actions run before the event, so its listeners find their work done, and the stage
  // is then marked for a full repaint.
  for (auto& action : restoreActions_) runtime::guarded("context restore", action);
  dispatchEventWith(Event::CONTEXT3D_CREATE);
  stage_->markDirty();
}

}  // namespace platform::display
