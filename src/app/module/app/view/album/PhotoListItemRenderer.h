#pragma once

#include <memory>
#include <string>

#include "app/module/app/view/album/AlbumTileRenderer.h"

namespace platform::controls {
class Button;
}  // namespace platform::controls

namespace app {

class AlbumSimpleVO;

// One album tile of the album list, 292 x 310: a box with the cover picture, the title
// with the picture count, and the buttons "上传" (the upload tab for this album) and
// "编辑" (the album panel). A tap on the picture opens the album's pictures.
class PhotoListItemRenderer : public AlbumTileRenderer {
 public:
  static constexpr double kHeight = 310;
  // The invisible button over the picture area.
  static constexpr double kPictureAreaHeight = 215;
  static constexpr double kTitleTop = 212;
  static constexpr double kTitleHeight = 44;
  static constexpr double kButtonTop = 250;
  static constexpr double kButtonHeight = 60;
  static constexpr const char* kUploadLabel = "上传";
  static constexpr const char* kEditLabel = "编辑";
  static constexpr const char* kEditTitle = "编辑相册信息";
  static constexpr const char* kEditButton = "确定编辑";

  PhotoListItemRenderer();
  ~PhotoListItemRenderer() override;

  // The album the tile shows, or null while it waits unused.
  std::shared_ptr<AlbumSimpleVO> album() const;
  std::string loadUrl() const override;

  // The title label's text for an album: its name and, in orange, its picture count.
  static std::string titleOf(const AlbumSimpleVO& album);

  const std::shared_ptr<platform::controls::Button>& uploadButton() const { return uploadBtn_; }
  const std::shared_ptr<platform::controls::Button>& editButton() const { return editBtn_; }
  const std::shared_ptr<platform::controls::Button>& pictureButton() const { return pictureBtn_; }

  std::string className() const override { return "PhotoListItemRenderer"; }

 protected:
  void initialize() override;
  std::optional<std::string> titleText() const override;
  std::vector<std::shared_ptr<platform::display::DisplayObject>> recordControls() const override;
  void placeChildren() override;

 private:
  void onPicture(platform::display::Event& e);
  void onUpload(platform::display::Event& e);
  void onEdit(platform::display::Event& e);

  std::shared_ptr<platform::controls::Button> uploadBtn_;
  std::shared_ptr<platform::controls::Button> editBtn_;
  std::shared_ptr<platform::controls::Button> pictureBtn_;
};

}  // namespace app
