#pragma once

#include <memory>

#include "app/expand/MyAlbumUI.h"
#include "app/expand/MyCameraUI.h"

namespace app {

// The one camera panel and the one album picker every feature takes pictures
// through. The camera panel goes on Main's camera layer; the album picker opens
// only where the runtime has a picture chooser. Each show replaces the callback.
// Reached through getInstance(); making a second one throws "singletone class".
class CameraManager {
 public:
  static CameraManager& getInstance();

  CameraManager();
  ~CameraManager();
  CameraManager(const CameraManager&) = delete;
  CameraManager& operator=(const CameraManager&) = delete;

  // The panel calls func with the JPEG bytes and the picture taken.
  void showCamera(MyCameraUI::PictureCallback func);
  // Where the runtime can browse its pictures: func gets the picked picture's bytes and bitmap.
  void showAlbum(MyAlbumUI::PictureCallback func = {});
  void hideCamera();

  // Null before the first showCamera.
  const std::shared_ptr<MyCameraUI>& cameraUI() const { return cameraUI_; }
  MyAlbumUI& albumUI() { return *albumUI_; }

 private:
  std::shared_ptr<MyAlbumUI> albumUI_;
  std::shared_ptr<MyCameraUI> cameraUI_;
};

}  // namespace app
