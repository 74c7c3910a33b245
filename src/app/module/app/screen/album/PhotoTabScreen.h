#pragma once

#include <memory>
#include <string>

#include "app/expand/TabTopScreen.h"

namespace app {

// The cloud albums ("PHOTO_TAB_SCREEN"): the member's albums ("我的相册") and the upload
// ("上传图片") as two tabs under a header whose back and home buttons, like the back key,
// return to the application tab. A show picks the tab its data gives as a number (none:
// the first); a tab the member chose stays through later layout passes.
class PhotoTabScreen : public TabTopScreen {
 public:
  static constexpr const char* kTitle = "云相册";
  static constexpr const char* kAlbumsLabel = "我的相册";
  static constexpr const char* kUploadLabel = "上传图片";
  static constexpr int kAlbumsTab = 0;
  static constexpr int kUploadTab = 1;

  PhotoTabScreen();
  ~PhotoTabScreen() override;

  void setData(Value data) override;
  // Shows the upload tab with `obj` as its data (a tile's position in the album list).
  void showUploadScreen(const Value& obj);

  const std::shared_ptr<platform::controls::Button>& backBtn() const { return backBtn_; }
  const std::shared_ptr<platform::controls::Button>& homeBtn() const { return homeBtn_; }

  void dispatchBackHandler() override;

  std::string className() const override { return "PhotoTabScreen"; }

 protected:
  void initialize() override;
  void draw() override;
  void initSelect() override;
  void btnGroup_changeHandler(platform::display::Event& event) override;

 private:
  void onBack(platform::display::Event& e);

  int tabIndex_ = kAlbumsTab;
  std::shared_ptr<platform::controls::Button> backBtn_;
  std::shared_ptr<platform::controls::Button> homeBtn_;
};

}  // namespace app
