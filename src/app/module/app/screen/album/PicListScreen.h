#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/expand/TabTopScreen.h"

namespace platform::controls {
class Button;
class Label;
}  // namespace platform::controls

namespace app {

// One album's pictures ("PIC_LIST" of the my-albums tab): the album's title with its
// picture count, the buttons "编辑" (the album panel) and "删除" (the album, after a
// question), and the pictures as a grid of tiles in one paged list.
class PicListScreen : public TabTopScreen {
 public:
  static constexpr double kTitleLeft = 20;
  static constexpr double kTitleTop = 20;
  static constexpr double kButtonWidth = 110;
  static constexpr double kButtonHeight = 65;
  static constexpr double kButtonGap = 10;
  static constexpr double kRightMargin = 20;
  static constexpr double kButtonTop = 10;
  static constexpr double kListTop = 85;
  static constexpr double kRoomAround = 230;
  static constexpr double kTileGap = 20;
  static constexpr const char* kEditLabel = "编辑";
  static constexpr const char* kDeleteLabel = "删除";

  PicListScreen();
  ~PicListScreen() override;

  const std::shared_ptr<platform::controls::Label>& photoListTitle() const { return photoListTitle_; }
  const std::shared_ptr<platform::controls::Button>& editbtn() const { return editbtn_; }
  const std::shared_ptr<platform::controls::Button>& deltaBtn() const { return deltaBtn_; }
  // The album whose pictures the list holds (0 before the first); kept with the screen, so
  // that opening another album can start its list afresh.
  std::int32_t listedAlbum = 0;

  std::string className() const override { return "PicListScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  std::shared_ptr<platform::controls::Label> photoListTitle_;
  std::shared_ptr<platform::controls::Button> editbtn_;
  std::shared_ptr<platform::controls::Button> deltaBtn_;
};

}  // namespace app
