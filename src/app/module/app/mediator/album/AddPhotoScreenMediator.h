#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"
#include "platform/display/Texture.h"

namespace app {

class AddPhotoScreen;

// On each arrival of the upload tab: binds the album picker to GameData.albumVector
// (taking the binding from the album list), asks for the first 100 albums and listens to
// the two upload buttons and the radio group. The album whose "上传" opened the tab is
// chosen when the albums arrive; no albums empty the picker. "创建新相册" opens the album
// panel to create one. A picture from the library or the camera goes, as a JPEG of its own
// pixels (no metadata of the file), to the album chosen when it comes back.
class AddPhotoScreenMediator : public BaseMediator {
 public:
  static constexpr int kAlbumCount = 100;
  static constexpr int kJpegQuality = 80;
  static constexpr const char* kNewAlbumName = "请输入相册名字";
  static constexpr const char* kNewAlbumDepict = "相册描述……";
  static constexpr const char* kCreateTitle = "创建相册";
  static constexpr const char* kCreateButton = "确定创建";
  static constexpr const char* kUnreadablePicture = "无法读取这张图片，请重新选择";

  ~AddPhotoScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  void setAlbums(const Value& value);
  // A picture came back: its pixels are sent as a JPEG to the album chosen now, when there is one.
  void upload(const platform::runtime::Bytes& bytes, const platform::display::Bitmap* picture);

  std::string className() const override { return "AddPhotoScreenMediator"; }

 private:
  std::shared_ptr<AddPhotoScreen> view() const;
  void stopListening();
  void onLibrary(platform::display::Event& e);
  void onCamera(platform::display::Event& e);
  void onRadioChange(platform::display::Event& e);

  std::weak_ptr<AddPhotoScreen> screen_;
  // The album position the show handed over, until the albums arrive; -1 for none.
  int wanted_ = -1;
};

}  // namespace app
