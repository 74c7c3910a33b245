/*
 * Fills the viewport with a live camera picture and two buttons, and hands a taken picture on as
 * JPEG bytes plus a bitmap. initialize() builds the children, draw() places the buttons, and
 * reaching or leaving the stage starts or stops the camera. The capture button leads through
 * capture() to okFun and then to CameraManager, while the cancel button only takes the panel off
 * the camera layer.
 */
#include "app/expand/MyCameraUI.h"

#include "app/core/CameraManager.h"
#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/expand/CameraView.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/MyTheme.h"
#include "platform/display/Image.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/runtime/ImageCodec.h"
#include "platform/runtime/Runtime.h"

namespace app {

namespace display = platform::display;
namespace runtime = platform::runtime;

MyCameraUI::MyCameraUI() {
  setName("MyCameraUI");
  // Runs after the control's own arrival handler, so the first arrival builds before it selects.
  addEventListener(display::Event::ADDED_TO_STAGE, this, &MyCameraUI::onAddedToStage);
  addEventListener(display::Event::REMOVED_FROM_STAGE, this, &MyCameraUI::onRemovedFromStage);
}

MyCameraUI::~MyCameraUI() {
  // The view is shared through cameraView(), so it can outlive the panel; it is shut down here
  // rather than left to its last owner.
  if (cameraView_) cameraView_->shutdown();
}

void MyCameraUI::initialize() {
  BaseControl::initialize();
  const auto& viewPort = Data::getInstance().screenData.viewPort();
  setSize(viewPort.width, viewPort.height);

  cameraView_ = std::make_shared<CameraView>();
  cameraView_->setName("myCamereUI");
  cameraView_->init({0, 0, viewPort.width, viewPort.height}, kFps, kDownSample, true);
  cameraView_->reflect();
  addChild(cameraView_);

  okBtn_ = std::make_shared<platform::controls::Button>();
  okBtn_->setStyleName(MyTheme::ALPHA_BUTTON);
  okBtn_->setName("myCamereOKbtn");
  if (auto icon = AssetsManager::getInstance().getTexture("mainIcon", "cameraIcon"))
    okBtn_->setDefaultIcon(std::make_shared<display::Image>(icon));
  okBtn_->addEventListener(display::Event::TRIGGERED, this, &MyCameraUI::onOk);
  addChild(okBtn_);

  cancelBtn_ = std::make_shared<platform::controls::Button>();
  cancelBtn_->setName("myCamereCancelbtn");
  cancelBtn_->setLabel("取消");
  cancelBtn_->addEventListener(display::Event::TRIGGERED, this, &MyCameraUI::onCancel);
  addChild(cancelBtn_);
}

void MyCameraUI::draw() {
  BaseControl::draw();
  // Both buttons are made together in initialize(), so this one check covers cancelBtn_ too.
  if (!okBtn_) return;
  const auto& viewPort = Data::getInstance().screenData.viewPort();
  // Validated first so that width() below is the laid-out width. In a viewport 640 wide, a button
  // 100 wide lands at x = 270.
  okBtn_->validate();
  cancelBtn_->validate();
  okBtn_->setPosition((viewPort.width - okBtn_->width()) / 2, viewPort.height - kCaptureFromBottom);
  cancelBtn_->setPosition(0, viewPort.height - kCancelFromBottom);
}

void MyCameraUI::onAddedToStage(display::Event& event) {
  if (event.target() != this) return;
  // The view is missing until initialize() has run, and a camera that already runs is not selected
  // a second time.
  if (cameraView_ && !cameraView_->isRunning()) cameraView_->selectCamera(0);
}

void MyCameraUI::onRemovedFromStage(display::Event& event) {
  if (event.target() != this) return;
  // A camera left running unseen films the member and drains the battery.
  if (cameraView_) cameraView_->shutdown();
}

void MyCameraUI::capture() {
  if (!cameraView_ || !cameraView_->hasPicture()) {
    // No camera, or no frame yet: nothing to take; the member can cancel.
    runtime::writeDiagnostic("MyCameraUI: no camera picture to take");
    return;
  }
  const display::Bitmap still = cameraView_->getImage();
  auto* codec = runtime::Runtime::current().images;
  const auto jpeg = codec ? codec->encodeJpeg(still, kJpegQuality) : std::nullopt;
  // A missing codec and a failed encoding both end here: okFun is not called and the panel stays
  // open, so the member can try again.
  if (!jpeg) {
    runtime::writeDiagnostic("MyCameraUI: the picture could not be encoded");
    return;
  }
  // Copied: the callback may show the camera again and replace it.
  if (auto fn = okFun) fn(*jpeg, cameraView_->getImage());
  // Reached only after a successful encoding, once the callback has returned, and also when no
  // callback is set.
  CameraManager::getInstance().hideCamera();
}

void MyCameraUI::cancel() { UIManager::getInstance().removeToCameraLayer(this); }

void MyCameraUI::onOk(display::Event&) { capture(); }

void MyCameraUI::onCancel(display::Event&) { cancel(); }

}  // namespace app
