#pragma once

#include <memory>
#include <string>

#include "app/expand/TabTopScreen.h"

namespace platform::controls {
class Label;
}  // namespace platform::controls

namespace platform::display {
class Image;
class Texture;
}  // namespace platform::display

namespace app {

class BaseList;
class MyPickerList;

// The service history ("MY_CARSERVICE_SCREEN"): over the title picture a car picker,
// under it a period picker and the list of the chosen car's service orders in that
// period, all in one scroll container. Back and home lead to the my-car hub.
class MyIcarServiceScreen : public TabTopScreen {
 public:
  static constexpr const char* kTitle = "维修保养查询";
  static constexpr const char* kTitlePicturePath = "data/app/general/icarTopImg.jpg";
  static constexpr const char* kCarPromptId = "10000155";
  static constexpr double kPictureHeight = 358;
  static constexpr double kBarInset = 20;
  static constexpr double kCarPickerInset = 280;
  static constexpr double kCarPickerRight = 30;
  static constexpr double kPeriodGap = 20;
  static constexpr double kPeriodWidth = 500;
  static constexpr double kListGap = 10;

  MyIcarServiceScreen();
  ~MyIcarServiceScreen() override;

  const std::shared_ptr<MyPickerList>& carPickerList() const { return _carPickerList; }
  const std::shared_ptr<MyPickerList>& serviceTimeList() const { return serviceTimeList_; }
  const std::shared_ptr<platform::controls::Label>& carLabel() const { return _carLabel; }
  const std::shared_ptr<platform::controls::ScrollContainer>& scrollContainer() const { return _scrollContainer; }
  // The orders: a list inside the scroll container, as tall as its rows, so that the
  // whole page scrolls as one.
  const std::shared_ptr<BaseList>& orderList() const { return orderList_; }
  const std::shared_ptr<platform::display::Image>& titleImage() const { return titleImg_; }
  const std::shared_ptr<platform::controls::Button>& backBtn() const { return backBtn_; }
  const std::shared_ptr<platform::controls::Button>& homeBtn() const { return homeBtn_; }

  void setTitleImgData(const std::shared_ptr<platform::display::Texture>& texture);
  // Lays the page out again for the rows the list now has.
  void fitList();

  void dispatchBackHandler() override;

  std::string className() const override { return "MyIcarServiceScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  void onBack(platform::display::Event& e);

  std::shared_ptr<platform::controls::ScrollContainer> _scrollContainer;
  std::shared_ptr<platform::display::Image> titleImg_;
  std::shared_ptr<platform::display::Image> barBg_;
  std::shared_ptr<platform::controls::Label> _carLabel;
  std::shared_ptr<MyPickerList> _carPickerList;
  std::shared_ptr<MyPickerList> serviceTimeList_;
  std::shared_ptr<BaseList> orderList_;
  std::shared_ptr<platform::controls::Button> backBtn_;
  std::shared_ptr<platform::controls::Button> homeBtn_;
};

}  // namespace app
