#pragma once

#include <functional>
#include <map>
#include <typeindex>
#include <memory>
#include <vector>

#include "platform/base/EventDispatcher.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Scheduler.h"

namespace platform::display {

// Frame figures for the statistics overlay.
struct FrameStats {
  double fps = 0;
  std::uint32_t drawCalls = 0;
  std::uint64_t framesPainted = 0;
  double lastPaintMs = 0;
};

// The display framework instance: the GPU-style display list (a Stage with the
// app's root), the classic overlay drawn above it, the frame loop and the
// decision to paint. The backend window asks it to paint when it says so, and
// feeds it input. Nothing is painted while nothing changed.
class Display : public EventDispatcher {
 public:
  using RootFactory = std::function<std::shared_ptr<DisplayObject>()>;

  Display(runtime::Scheduler& scheduler, Rect viewPort, double stageWidth, double stageHeight);
  ~Display() override;

  static Display* current();  // the display made last (the app has one)

  runtime::Scheduler& scheduler() const { return scheduler_; }
  const std::shared_ptr<Stage>& stage() const { return stage_; }
  // The classic display list above the GPU display: start-up picture, busy
  // indicator, web-page panel. Drawn in device pixels, unscaled.
  const std::shared_ptr<Stage>& overlay() const { return overlay_; }
  const std::shared_ptr<DisplayObject>& root() const { return root_; }
  // The tweens and delayed calls of the run, advanced at the start of every frame.
  Juggler& juggler() { return juggler_; }

  // Where the stage is drawn, in device pixels; the stage is stretched over it.
  const Rect& viewPort() const { return viewPort_; }
  void setViewPort(Rect r);
  // The device surface, in pixels (the overlay's size).
  void setSurfaceSize(double width, double height);
  double surfaceWidth() const { return overlay_->stageWidth(); }
  double surfaceHeight() const { return overlay_->stageHeight(); }

  // Makes the root on the next turn of the loop (the context is ready then),
  // adds it to the stage and sends "rootCreated".
  void createRoot(RootFactory factory);

  // Rendering runs between start and stop. A stopped display asks for no
  // frames at all (tweens, delayed calls and enterFrame wait) until it starts
  // again; one never started yet still runs its frames, unpainted.
  void start();
  void stop();
  bool isStarted() const { return started_; }
  bool isStopped() const { return stopped_; }

  // Frames come only while something needs them: a tween, a delayed call or a
  // throw in the juggler, an enterFrame listener on a stage, a change to paint,
  // or a frame handler's work asked for here. Asks for one more frame.
  void requestFrame();
  // Whether the display wants the next frame now (the scheduler ticks for it).
  bool wantsFrames() const { return framesWanted_; }

  // Runs before each frame's paint decision, after the juggler (the controls'
  // validation queue). A handler that has work asks for its frame with
  // requestFrame(). Returns an id for removal.
  runtime::TimerId addFrameHandler(std::function<void(double passedMs)> fn);
  void removeFrameHandler(runtime::TimerId id);

  // The backend's hook: called when a frame must be painted.
  void setPaintRequester(std::function<void()> fn) { paintRequester_ = std::move(fn); }
  bool needsPaint() const;
  // Paints the stage into the viewport, then the overlay over the surface.
  void paint(Painter& painter);

  // Input in device pixels, mapped onto the stage through the viewport. The
  // overlay takes touches first where it has a touchable object.
  void touchBegan(int id, double x, double y);
  void touchMoved(int id, double x, double y);
  void touchEnded(int id, double x, double y);
  void hover(double x, double y);
  // The mouse wheel at a device point: a WheelEvent of `deltaY` device pixels
  // goes to the object under it, on the overlay where it takes touches there.
  void wheel(double x, double y, double deltaY);
  Point deviceToStage(double x, double y) const;

  bool showStats() const { return showStats_; }
  void setShowStats(bool on);
  const FrameStats& stats() const { return stats_; }

  // Lost-context handling. Nothing is ever lost on a desktop; a test can
  // simulate the loss, and the restore actions registered here run in order.
  bool handleLostContext() const { return handleLostContext_; }
  void setHandleLostContext(bool on) { handleLostContext_ = on; }
  bool contextLost() const { return contextLost_; }
  void addRestoreAction(std::function<void()> fn) { restoreActions_.push_back(std::move(fn)); }
  void simulateContextLoss();
  void restoreContext();

  // Per-display services of the layers above (the controls' validation queue,
  // the pop-up manager), made on first use with the display and ended with it.
  template <class T>
  T& service() {
    auto& slot = services_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>(*this);
    return *std::static_pointer_cast<T>(slot);
  }

  std::string className() const override { return "Display"; }

 private:
  void onFrame(double passedMs);
  // Turns the scheduler's frames on or off as the display's needs say.
  void updateFrameDemand();
  Stage* touchStage(double x, double y, Point& at) const;

  runtime::Scheduler& scheduler_;
  Rect viewPort_;
  std::shared_ptr<Stage> stage_;
  std::shared_ptr<Stage> overlay_;
  std::shared_ptr<DisplayObject> root_;
  Juggler juggler_;
  bool started_ = false;
  bool showStats_ = false;
  bool handleLostContext_ = false;
  bool contextLost_ = false;
  bool paintRequested_ = false;
  bool stopped_ = false;
  bool inFrame_ = false;
  bool frameRequested_ = false;
  bool framesWanted_ = true;
  runtime::TimerId frameListener_ = 0;
  std::vector<std::pair<runtime::TimerId, std::function<void(double)>>> frameHandlers_;
  runtime::TimerId nextHandlerId_ = 1;
  std::vector<std::function<void()>> restoreActions_;
  std::map<int, Stage*> touchOwners_;
  std::function<void()> paintRequester_;
  FrameStats stats_;
  double fpsWindowStart_ = 0;
  int fpsFrames_ = 0;
  std::map<std::type_index, std::shared_ptr<void>> services_;  // last: ended first
};

}  // namespace platform::display
