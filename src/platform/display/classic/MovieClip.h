#pragma once

#include <memory>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

namespace platform::display {

// A classic frame animation: one texture a frame at its own frame rate,
// advanced by the frames of the display it is on (enterFrame), drawn beneath
// its children. Frames are numbered from 1. A clip that plays to its end sends
// "complete"; a looping clip starts over, a non-looping one stops on its last frame.
class MovieClip : public Sprite {
 public:
  static constexpr double kDefaultFps = 12;

  explicit MovieClip(std::vector<std::shared_ptr<Texture>> frames = {}, double fps = kDefaultFps);

  const std::vector<std::shared_ptr<Texture>>& frames() const { return frames_; }
  void setFrames(std::vector<std::shared_ptr<Texture>> frames);
  double fps() const { return fps_; }
  void setFps(double fps);
  bool loop() const { return loop_; }
  void setLoop(bool on) { loop_ = on; }

  int currentFrame() const { return current_ + 1; }
  int totalFrames() const { return int(frames_.size()); }
  bool isPlaying() const { return playing_; }
  void play();
  void stop();
  // Frame numbers outside 1 .. totalFrames are clamped.
  void gotoAndStop(int frame);
  void gotoAndPlay(int frame);
  // Moves the animation on by this much time (enterFrame calls it).
  void advanceTime(double ms);

  Rect getBounds(const DisplayObject* targetSpace) const override;
  DisplayObject* hitTest(Point local) override;
  void render(Painter& painter, const RenderState& state) override;
  std::string className() const override { return "MovieClip"; }

 private:
  void onEnterFrame(Event& e);
  void show(int index);
  Rect frameRect() const;

  std::vector<std::shared_ptr<Texture>> frames_;
  double fps_;
  bool loop_ = true;
  bool playing_ = false;
  int current_ = 0;
  double elapsed_ = 0;
};

}  // namespace platform::display
