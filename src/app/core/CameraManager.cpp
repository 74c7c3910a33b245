/*
 * Shares one camera panel and one album picker among all callers, handing each caller's callback
 * to the one it opens.
 */
#include "app/core/CameraManager.h"

#include "app/core/UIManager.h"
#include "app/utils/Singleton.h"

namespace app {

CameraManager& CameraManager::getInstance() { return Singleton<CameraManager>::get(); }

CameraManager::CameraManager() {
  // Claimed first, so a second instance throws before it makes a picker.
  Singleton<CameraManager>::claim(this, "singletone class");
  albumUI_ = std::make_shared<MyAlbumUI>();
}

CameraManager::~CameraManager() {
  // The panel's parent may hold its own reference, so dropping cameraUI_ alone could leave the
  // panel on show.
  if (cameraUI_) cameraUI_->removeFromParent();
  Singleton<CameraManager>::release(this);
}

void CameraManager::showCamera(MyCameraUI::PictureCallback func) {
  if (!cameraUI_) cameraUI_ = std::make_shared<MyCameraUI>();
  cameraUI_->okFun = std::move(func);
  UIManager::getInstance().addToCameraLayer(cameraUI_);
}

void CameraManager::showAlbum(MyAlbumUI::PictureCallback func) {
  // Without a camera roll, func is dropped and the earlier callback stays.
  if (!albumUI_->myCameraRoll()) return;
  albumUI_->okFun = std::move(func);
  albumUI_->addEvent();
}

void CameraManager::hideCamera() {
  if (cameraUI_) UIManager::getInstance().removeToCameraLayer(cameraUI_.get());
}

}  // namespace app
