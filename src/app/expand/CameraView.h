#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Geometry.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

namespace platform::runtime {
class Camera;
}

namespace app {

// The live camera picture on the display list. Frames of the runtime's camera
// (the "video", rectangle-sized or turned) are drawn through one affine
// transform into a working bitmap `downSample` times the rectangle, which a
// texture of that scale shows at the rectangle's full size. The camera runs
// from selectCamera() to shutdown(); nothing else starts or stops it.
class CameraView : public platform::display::Sprite {
 public:
  static constexpr double DOWNSAMPLE_MIN = 0.001;
  static constexpr unsigned MAX_FRAME_RATE = 99;
  static constexpr unsigned kDefaultFps = 24;

  CameraView();
  ~CameraView() override;

  void init(const platform::display::Rect& screenRect, unsigned fps = kDefaultFps, double downSample = 1,
            bool rotate = false);
  // Stops any running camera, then starts the one at this index with the live picture.
  void selectCamera(std::size_t cameraId);
  // Toggles mirroring of the picture.
  void reflect();
  bool mirror() const { return mirror_; }
  // A still of the current picture at the rectangle's size; blank before the first frame.
  platform::display::Bitmap getImage() const;
  // Stops the frame updates and lets the camera go.
  void shutdown();

  // The video-to-working-bitmap transform; identity before init.
  const platform::display::Matrix& transform() const { return transform_; }
  // Whether the camera is running for this view.
  bool isRunning() const { return running_; }
  // Whether a frame has arrived since the camera was selected.
  bool hasPicture() const { return frame_.has_value(); }
  const platform::display::Bitmap& workingBitmap() const { return working_; }
  const std::shared_ptr<platform::display::Image>& image() const { return image_; }

  std::string className() const override { return "CameraView"; }

 private:
  void onFrame(const platform::display::Bitmap& frame);
  // From the camera's frame to the video's size, the size the transform was made for.
  platform::display::Matrix frameToVideo() const;

  platform::display::Rect screenRect_;
  unsigned fps_ = kDefaultFps;
  double downSample_ = 1;
  bool rotate_ = false;
  bool mirror_ = false;
  bool initialized_ = false;
  platform::display::Matrix transform_;
  double videoWidth_ = 0;
  double videoHeight_ = 0;
  bool running_ = false;
  platform::runtime::Camera* camera_ = nullptr;
  std::optional<platform::display::Bitmap> frame_;
  platform::display::Bitmap working_;
  std::shared_ptr<platform::display::Texture> texture_;
  std::shared_ptr<platform::display::Image> image_;
};

}  // namespace app
