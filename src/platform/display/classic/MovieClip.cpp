/*
 * Plays a list of textures by turning the time carried by each enterFrame event into whole frame
 * steps, keeping the remainder for the next event. A clip starts stopped, and time is counted only
 * while it plays. The current index is clamped whenever the frames or the position change, so it
 * is valid as long as the list is not empty. Bounds and hit tests combine the current frame with
 * the children drawn above it.
 */
#include "platform/display/classic/MovieClip.h"

#include <algorithm>

#include "platform/display/TextureDrawing.h"

namespace platform::display {

MovieClip::MovieClip(std::vector<std::shared_ptr<Texture>> frames, double fps)
    : frames_(std::move(frames)), fps_(fps > 0 ? fps : kDefaultFps) {
  addEventListener(Event::ENTER_FRAME, this, &MovieClip::onEnterFrame);
}

void MovieClip::setFrames(std::vector<std::shared_ptr<Texture>> frames) {
  frames_ = std::move(frames);
  // With an empty list the upper limit is held at 0, so the index never becomes -1.
  current_ = std::clamp(current_, 0, std::max(0, totalFrames() - 1));
  elapsed_ = 0;
  setRequiresRedraw();
}

void MovieClip::setFps(double fps) {
  if (fps > 0) fps_ = fps;
}

void MovieClip::play() {
  if (totalFrames() > 1) playing_ = true;
}

void MovieClip::stop() {
  playing_ = false;
  // Part of a frame already waited is dropped, so play() starts with a full frame's time.
  elapsed_ = 0;
}

void MovieClip::gotoAndStop(int frame) {
  stop();
  show(frame - 1);
}

void MovieClip::gotoAndPlay(int frame) {
  show(frame - 1);
  elapsed_ = 0;
  play();
}

void MovieClip::show(int index) {
  index = std::clamp(index, 0, std::max(0, totalFrames() - 1));
  if (index == current_) return;
  current_ = index;
  setRequiresRedraw();
}

void MovieClip::onEnterFrame(Event& e) { advanceTime(e.data().toNumber()); }

// Steps through as many frames as the time covers. With three frames at 10 fps, 450 ms from frame
// 1 goes to 2, 3, back to 1 and then 2, leaving 50 ms. The test on ms also turns away NaN.
void MovieClip::advanceTime(double ms) {
  if (!playing_ || !(ms > 0)) return;
  const double frameMs = 1000.0 / fps_;
  elapsed_ += ms;
  int index = current_;
  bool completed = false;
  while (elapsed_ >= frameMs && playing_) {
    elapsed_ -= frameMs;
    if (index + 1 < totalFrames()) {
      ++index;
      continue;
    }
    completed = true;
    if (loop_) {
      index = 0;
    } else {
      playing_ = false;
      elapsed_ = 0;
    }
  }
  show(index);
  // Sent after the new frame is set, so listeners see the final state, and once per call however
  // many loops were passed.
  if (completed) dispatchEventWith(Event::COMPLETE);
}

Rect MovieClip::frameRect() const {
  if (frames_.empty() || !frames_[current_]) return {};
  const Texture& t = *frames_[current_];
  return {0, 0, t.width(), t.height()};
}

Rect MovieClip::getBounds(const DisplayObject* targetSpace) const {
  const Rect own = getTransformationMatrix(targetSpace).mapRect(frameRect());
  if (numChildren() == 0) return frames_.empty() ? DisplayObjectContainer::getBounds(targetSpace) : own;
  const Rect kids = DisplayObjectContainer::getBounds(targetSpace);
  // Without frames the clip's own rectangle is empty and must not stretch the children's bounds to
  // its origin.
  if (frames_.empty()) return kids;
  const double l = std::min(own.x, kids.x), t = std::min(own.y, kids.y);
  return {l, t, std::max(own.right(), kids.right()) - l, std::max(own.bottom(), kids.bottom()) - t};
}

DisplayObject* MovieClip::hitTest(Point local) {
  if (!visible() || !touchable()) return nullptr;
  // Children are drawn over the frame, so they are asked first. The frame itself then takes hits
  // over its whole rectangle, transparent pixels included.
  if (DisplayObject* hit = DisplayObjectContainer::hitTest(local)) return hit;
  return frameRect().contains(local) ? this : nullptr;
}

void MovieClip::render(Painter& painter, const RenderState& state) {
  if (!frames_.empty() && frames_[current_]) {
    const Texture& t = *frames_[current_];
    const Rect all{0, 0, t.width(), t.height()};
    texturedrawing::drawPart(painter, state, t, all, all, true);
  }
  DisplayObjectContainer::render(painter, state);
}

}  // namespace platform::display
