#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/expand/BaseControl.h"
#include "platform/base/Value.h"
#include "platform/controls/Button.h"
#include "platform/display/Texture.h"

namespace app {

class CameraView;

// The full-screen camera panel on Main's camera layer: the live picture of the
// first camera, turned a quarter and mirrored for a phone held upright, a
// capture button and a cancel button. The camera runs only while the panel is
// on the stage: leaving it stops the frames and releases the camera, and every
// later arrival selects the camera again.
class MyCameraUI : public BaseControl {
 public:
  // Called with the JPEG bytes and a still of the picture taken.
  using PictureCallback =
      std::function<void(const platform::runtime::Bytes& bytes, const platform::display::Bitmap& bitmap)>;

  static constexpr int kJpegQuality = 80;
  static constexpr unsigned kFps = 24;
  static constexpr double kDownSample = 0.5;
  static constexpr double kCaptureFromBottom = 130;
  static constexpr double kCancelFromBottom = 100;

  MyCameraUI();
  ~MyCameraUI() override;

  PictureCallback okFun;

  const std::shared_ptr<CameraView>& cameraView() const { return cameraView_; }
  const std::shared_ptr<platform::controls::Button>& okButton() const { return okBtn_; }
  const std::shared_ptr<platform::controls::Button>& cancelButton() const { return cancelBtn_; }

  // What the two buttons do.
  void capture();
  void cancel();

  std::string className() const override { return "MyCameraUI"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  void onAddedToStage(platform::display::Event& event);
  void onRemovedFromStage(platform::display::Event& event);
  void onOk(platform::display::Event& event);
  void onCancel(platform::display::Event& event);

  std::shared_ptr<CameraView> cameraView_;
  std::shared_ptr<platform::controls::Button> okBtn_;
  std::shared_ptr<platform::controls::Button> cancelBtn_;
};

}  // namespace app
