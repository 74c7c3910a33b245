#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/expand/TabDataVO.h"
#include "app/expand/TabTopScreen.h"

namespace platform::controls {
class Label;
}  // namespace platform::controls

namespace app {

class FormTableSprit;
class ProductImgInfo;

// The encyclopedia's picture viewer ("KWIKI_IMGVIEW_SCREEN"): the pictures of one
// picture entry in a horizontal pager, and under it a table of the picture on show
// (title, entry, summary, size in pixels, file size, format, author). Back shows the
// encyclopedia's home.
class ImgInfoScreen : public TabTopScreen {
 public:
  static constexpr const char* kTitle = "Kavlo大百科";
  static constexpr double kPagerY = 80;
  static constexpr double kDetailsY = 470;
  static constexpr double kDetailsRoom = 490;
  static constexpr double kTableInset = 20;

  ImgInfoScreen();
  ~ImgInfoScreen() override;

  std::shared_ptr<ProductImgInfo> ImgList;
  std::shared_ptr<platform::controls::ScrollContainer> imgScroll;
  std::shared_ptr<FormTableSprit> mycardTableSprit;
  std::vector<TabDataVO> vecter;
  // The value labels of the table's rows; the author's shows plain text, the others HTML.
  std::shared_ptr<platform::controls::Label> description;
  std::shared_ptr<platform::controls::Label> title;
  std::shared_ptr<platform::controls::Label> summary;
  std::shared_ptr<platform::controls::Label> imgsize;
  std::shared_ptr<platform::controls::Label> filesize;
  std::shared_ptr<platform::controls::Label> filetype;
  std::shared_ptr<platform::controls::Label> author;

  const std::shared_ptr<platform::controls::Button>& backBtn() const { return backBtn_; }

  void dispatchBackHandler() override;

  std::string className() const override { return "ImgInfoScreen"; }

 protected:
  void initSprite() override;
  void initialize() override;
  void draw() override;

 private:
  void onBack(platform::display::Event& e);

  std::shared_ptr<platform::controls::Button> backBtn_;
};

}  // namespace app
