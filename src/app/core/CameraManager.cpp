#include "app/core/CameraManager.h"

#include <stdexcept>

#include "app/core/UIManager.h"

namespace app {
namespace {

CameraManager* instance = nullptr;

std::unique_ptr<CameraManager>& holder() {
  static std::unique_ptr<CameraManager> h;
  return h;
}

}  // namespace

CameraManager& CameraManager::getInstance() {
  if (!instance) holder() = std::make_unique<CameraManager>();
  return *instance;
}

void CameraManager::resetForTests() { holder().reset(); }

CameraManager::CameraManager() {
  if (instance) throw std::logic_error("singletone class");
  instance = this;
  albumUI_ = std::make_shared<MyAlbumUI>();
}

CameraManager::~CameraManager() {
  if (cameraUI_) cameraUI_->removeFromParent();
  if (instance == this) instance = nullptr;
}

void CameraManager::showCamera(MyCameraUI::PictureCallback func) {
  if (!cameraUI_) cameraUI_ = std::make_shared<MyCameraUI>();
  cameraUI_->okFun = std::move(func);
  UIManager::getInstance().addToCameraLayer(cameraUI_);
}

void CameraManager::showAlbum(MyAlbumUI::PictureCallback func) {
  if (!albumUI_->myCameraRoll()) return;
  albumUI_->okFun = std::move(func);
  albumUI_->addEvent();
}

void CameraManager::hideCamera() {
  if (cameraUI_) UIManager::getInstance().removeToCameraLayer(cameraUI_.get());
}

}  // namespace app
