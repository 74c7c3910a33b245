/*
 * Shows camera frames as a live picture and takes stills from them. init() fixes the rectangle,
 * rate and transform, which selectCamera() then uses to size the bitmaps and start the camera, so
 * init() comes first. From then on each frame is kept, drawn into the working bitmap and uploaded
 * to the texture, while getImage() redraws the kept frame at full size. The running flag gates
 * frame handling and shutdown.
 */
#include "app/expand/CameraView.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Camera.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/runtime/Runtime.h"

namespace app {

namespace display = platform::display;
namespace runtime = platform::runtime;

namespace {

// A quarter turn clockwise on the screen (y points down), exact rather than through cos and sin.
constexpr display::Matrix kQuarterTurn{0, 1, -1, 0, 0, 0};

// Draws `source` through `m` into `target`, nearest pixel, no blending: camera
// frames are opaque, and a sampled pixel keeps its value exactly.
void drawThrough(const display::Bitmap& source, const display::Matrix& m, display::Bitmap& target) {
  if (source.isEmpty() || target.isEmpty()) return;
  // Works backwards from each target pixel to its source, so enlarging leaves no holes.
  const display::Matrix back = m.inverted();
  for (int v = 0; v < target.height; ++v) {
    for (int u = 0; u < target.width; ++u) {
      // Samples at pixel centres. Mirrored across a width of 4 at scale 1, target 0 maps from 0.5
      // to 3.5, source pixel 3; its left edge would map to 4, outside the source.
      const display::Point p = back.apply({u + 0.5, v + 0.5});
      const int x = int(std::floor(p.x));
      const int y = int(std::floor(p.y));
      if (x < 0 || y < 0 || x >= source.width || y >= source.height) continue;
      target.setPixel(u, v, source.pixel(x, y));
    }
  }
}

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : ",") + n;
  return out;
}

}  // namespace

CameraView::CameraView() { setName("CameraView"); }

CameraView::~CameraView() { shutdown(); }

void CameraView::init(const display::Rect& screenRect, unsigned fps, double downSample, bool rotate) {
  runtime::writeDiagnostic(std::string("CameraView in rotate mode ") + (rotate ? "true" : "false"));
  screenRect_ = screenRect;
  fps_ = fps;
  if (fps == 0) {
    runtime::writeDiagnostic("WARNING::You're setting camera fps to 0. That's kinda lame.");
  } else if (fps > MAX_FRAME_RATE) {
    runtime::writeDiagnostic("WARNING::You're setting camera fps to " + std::to_string(fps) +
                             " which is processor-intensive and probably too high to be useful.");
  }
  // The lower bound keeps the factor above zero, since getImage() divides by it.
  downSample_ = std::clamp(downSample, DOWNSAMPLE_MIN, 1.0);
  rotate_ = rotate;
  initialized_ = true;

  transform_ = display::Matrix::scaling(downSample_, downSample_);
  // Negating the x scale flips the picture to the left of zero, and the shift brings it back. With
  // width 320 and factor 0.5, x = 0 lands on 160 and x = 320 on 0.
  if (mirror_) {
    transform_.a = -transform_.a;
    transform_.tx = screenRect_.width * downSample_;
  }
  if (rotate_) transform_ = transform_.then(kQuarterTurn);
}

void CameraView::selectCamera(std::size_t cameraId) {
  if (running_) shutdown();
  // Dropped before the camera lookup, so even a failed selection leaves no earlier frame for
  // getImage() to return.
  frame_.reset();

  auto* camera = runtime::Runtime::current().camera;
  const auto names = camera ? camera->names() : std::vector<std::string>{};
  if (cameraId >= names.size()) {
    runtime::writeDiagnostic("couldn't find camera " + std::to_string(cameraId) + " among cameras " + joined(names));
    return;
  }

  runtime::CaptureMode mode;
  mode.width = int(screenRect_.height);
  mode.height = int(screenRect_.width);
  mode.fps = fps_;
  videoWidth_ = rotate_ ? screenRect_.height : screenRect_.width;
  videoHeight_ = rotate_ ? screenRect_.width : screenRect_.height;
  working_ = display::Bitmap(int(screenRect_.width * downSample_), int(screenRect_.height * downSample_));

  if (!camera->start(cameraId, mode,
                     platform::base::guard(lifetime(), [this](const display::Bitmap& frame) { onFrame(frame); }))) {
    runtime::writeDiagnostic("couldn't start camera " + std::to_string(cameraId));
    return;
  }
  // Set only after a successful start; a frame delivered while start() is still running is ignored
  // by onFrame().
  running_ = true;
  camera_ = camera;

  texture_ = display::Texture::fromBitmap(working_, downSample_);
  if (image_) image_->removeFromParent();
  image_ = std::make_shared<display::Image>(texture_);
  image_->setName("cameraPicture");
  addChild(image_);
}

void CameraView::reflect() {
  mirror_ = !mirror_;
  if (!initialized_) return;
  transform_.a = -transform_.a;
  transform_.tx = mirror_ ? screenRect_.width * downSample_ : 0;
}

// Lets a camera deliver a size other than the one expected: for a 480 x 320 video, a 960 x 640
// frame is scaled by 0.5 both ways.
display::Matrix CameraView::frameToVideo() const {
  if (!frame_ || frame_->isEmpty()) return {};
  if (frame_->width == int(videoWidth_) && frame_->height == int(videoHeight_)) return {};
  return display::Matrix::scaling(videoWidth_ / frame_->width, videoHeight_ / frame_->height);
}

display::Bitmap CameraView::getImage() const {
  display::Bitmap still(int(screenRect_.width), int(screenRect_.height));
  if (!frame_) return still;
  // Undoes the down-sampling, shift included: at factor 0.5 everything is doubled. Drawing from
  // the kept frame rather than the working bitmap preserves the detail lost there.
  const auto full = transform_.then(display::Matrix::scaling(1 / downSample_, 1 / downSample_));
  drawThrough(*frame_, frameToVideo().then(full), still);
  return still;
}

void CameraView::onFrame(const display::Bitmap& frame) {
  if (!running_) return;
  // Stored first, because frameToVideo() reads its size from the kept frame.
  frame_ = frame;
  drawThrough(frame, frameToVideo().then(transform_), working_);
  if (texture_) texture_->upload(working_);
  if (image_) image_->setRequiresRedraw();
}

void CameraView::shutdown() {
  if (!running_) return;
  // Cleared before the camera is stopped, so a late frame is ignored and a second call, such as
  // the destructor's, does nothing.
  running_ = false;
  // Only the camera this view started, and only while its runtime is still in force.
  if (camera_ && camera_ == runtime::Runtime::current().camera) camera_->stop();
  camera_ = nullptr;
}

}  // namespace app
