#pragma once

#include <memory>
#include <string>

#include "app/module/app/view/album/AlbumTileRenderer.h"
#include "platform/base/Value.h"

namespace platform::controls {
class Button;
}  // namespace platform::controls

namespace platform::display {
class Quad;
}  // namespace platform::display

namespace app {

class PicSimpleVO;

// One picture tile of an album, 292 x 268: a box with the picture, its title under it,
// and along the picture's lower edge "设为封面" (sent at once) and "删除" (after a
// question; the album's pictures are then asked again from the start).
class PicListItemRenderer : public AlbumTileRenderer {
 public:
  static constexpr double kHeight = 268;
  static constexpr double kButtonHeight = 60;
  static constexpr double kTitleTop = 220;
  // A dark band under the two buttons keeps their labels readable on any picture.
  static constexpr double kBandAlpha = 0.45;
  static constexpr int kReloadCount = 100;
  static constexpr const char* kCoverLabel = "设为封面";
  static constexpr const char* kDeleteLabel = "删除";
  static constexpr const char* kDeleteQuestion = "确认删除照片";

  PicListItemRenderer();
  ~PicListItemRenderer() override;

  // The picture the tile shows, or null while it waits unused.
  std::shared_ptr<PicSimpleVO> picture() const;
  std::string loadUrl() const override;
  bool isCache() const override { return true; }
  // The reload after a delete: {albumid, page 1, num 100}, a new object each time.
  platform::runtime::Value requestObj() const;

  const std::shared_ptr<platform::controls::Button>& coverButton() const { return coverBtn_; }
  const std::shared_ptr<platform::controls::Button>& deleteButton() const { return deleteBtn_; }

  std::string className() const override { return "PicListItemRenderer"; }

 protected:
  void initialize() override;
  std::optional<std::string> titleText() const override;
  std::vector<std::shared_ptr<platform::display::DisplayObject>> recordControls() const override;
  void placeChildren() override;

 private:
  void onCover(platform::display::Event& e);
  void onDelete(platform::display::Event& e);

  std::shared_ptr<platform::display::Quad> band_;
  std::shared_ptr<platform::controls::Button> coverBtn_;
  std::shared_ptr<platform::controls::Button> deleteBtn_;
};

}  // namespace app
