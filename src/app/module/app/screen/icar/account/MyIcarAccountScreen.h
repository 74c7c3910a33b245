#pragma once

#include <memory>
#include <string>

#include "app/expand/BannerTabScreen.h"

namespace platform::display {
class Image;
class TextField;
class Texture;
}  // namespace platform::display

namespace app {

class MyPickerList;

// The cost book ("MY_ACCOUNT_SCREEN"): over the title picture a car picker, under it the
// strip of three tabs (record a cost, statistics, entry list) and the shown tab, on the
// kit's banner page so that the page scrolls as one; the title picture stays 358 high. The screen data picks the tab at each
// show (none or 0 the first, 2 the entry list). Back, home and the back key lead to the
// my-car hub. Each tab sets the height of the tab area to its own content's.
class MyIcarAccountScreen : public BannerTabScreen {
 public:
  static constexpr const char* kTitleId = "11000026";
  static constexpr const char* kPickerPromptId = "10000155";
  static constexpr double kPictureHeight = 358;
  static constexpr double kCarBarInset = 20;
  static constexpr double kCaptionInset = 10;
  static constexpr double kPickerTop = 10;
  static constexpr double kPickerWidthInset = 280;
  static constexpr double kPickerRightInset = 30;

  MyIcarAccountScreen();
  ~MyIcarAccountScreen() override;

  const std::shared_ptr<MyPickerList>& carPickerList() const { return carPickerList_; }
  const std::shared_ptr<platform::display::Image>& titleImg() const { return banner(); }
  const std::shared_ptr<platform::controls::Button>& backBtn() const { return backBtn_; }
  const std::shared_ptr<platform::controls::Button>& homeBtn() const { return homeBtn_; }
  // The tab that the last show or a tap chose.
  int tabIndex() const { return tabIndex_; }
  using BannerTabScreen::setTabAreaHeight;
  // Sets the height of the tab area that holds `tab` (its navigator); nothing while the tab
  // stands in no tab area.
  static void setTabAreaHeight(platform::display::DisplayObject& tab, double height);

  // A loaded picture into the title picture's box.
  void setTitleImgData(const std::shared_ptr<platform::display::Texture>& texture);

  // The tab index, from a number or a numeric text; anything else opens the first tab.
  static int tabIndexOf(const platform::runtime::Value& data);

  void setData(platform::runtime::Value data) override;
  void dispatchBackHandler() override;

  std::string className() const override { return "MyIcarAccountScreen"; }

 protected:
  void initialize() override;
  void draw() override;
  double bannerHeight(double width) const override;
  void initSelect() override;
  void btnGroup_changeHandler(platform::display::Event& event) override;

 private:
  void onBack(platform::display::Event& e);

  int tabIndex_ = 0;
  std::shared_ptr<platform::display::Image> carBarBg_;
  std::shared_ptr<platform::display::TextField> carBarLabel_;
  std::shared_ptr<MyPickerList> carPickerList_;
  std::shared_ptr<platform::controls::Button> backBtn_;
  std::shared_ptr<platform::controls::Button> homeBtn_;
};

}  // namespace app
