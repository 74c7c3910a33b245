#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/expand/TabTopScreen.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace app {

class CarInfoVO;
class MyPickerList;

// The my-car hub ("LOVE_CAR_SCREEN"): a car picker over the car's title picture,
// two tiles with the car's fuel consumption and spending against other owners, and
// four buttons to the garage, the cost book, its entry list and the service
// history. Its back, home and the back key return to the application tab.
class LoveCarScreen : public TabTopScreen {
 public:
  static constexpr const char* kTitleId = "11000007";
  static constexpr const char* kPickerPromptId = "10000155";
  static constexpr const char* kInfoTitleId = "10000150";
  static constexpr double kPictureHeight = 358;
  static constexpr double kCarBarTop = 20;
  static constexpr double kCarBarInset = 20;
  static constexpr double kPickerRightInset = 30;
  static constexpr double kPickerWidthInset = 280;
  static constexpr double kLabelInset = 20;
  static constexpr double kGap = 20;
  static constexpr double kTileTextInset = 10;

  LoveCarScreen();
  ~LoveCarScreen() override;

  const std::shared_ptr<MyPickerList>& carPickerList() const { return carPickerList_; }
  // The tiles' texts (HTML).
  const std::shared_ptr<platform::display::TextField>& _oilLabel() const { return oilLabel_; }
  const std::shared_ptr<platform::display::TextField>& _costLabel() const { return costLabel_; }
  const std::shared_ptr<platform::display::Image>& titleImg() const { return titleImg_; }
  // The garage, cost book, entry list and service history buttons, in that order.
  const std::vector<std::shared_ptr<platform::controls::Button>>& hubButtons() const { return buttons_; }
  const std::shared_ptr<platform::controls::Button>& backButton() const { return backBtn_; }
  const std::shared_ptr<platform::controls::Button>& homeButton() const { return homeBtn_; }

  // A loaded picture into the title picture.
  void setTitleImgData(const std::shared_ptr<platform::display::Texture>& texture);
  // The tiles' figures; null changes nothing.
  void setCarInfo(const std::shared_ptr<CarInfoVO>& info);
  // The tiles' texts before any figures, the picker empty and the placeholder picture:
  // nothing of a member who has left stays on show.
  void reset();

  // The tile texts before any figures have arrived.
  static std::string oilPlaceholder();
  static std::string costPlaceholder();

  std::string className() const override { return "LoveCarScreen"; }

 protected:
  void initialize() override;
  void draw() override;
  void dispatchBackHandler() override;

 private:
  void onBackTriggered(platform::display::Event& e);
  void onButtonTriggered(platform::display::Event& e);

  std::shared_ptr<platform::controls::Button> backBtn_;
  std::shared_ptr<platform::controls::Button> homeBtn_;
  std::shared_ptr<platform::display::Image> titleImg_;
  std::shared_ptr<platform::display::Image> carBarBg_;
  std::shared_ptr<platform::display::TextField> carBarLabel_;
  std::shared_ptr<MyPickerList> carPickerList_;
  std::shared_ptr<platform::display::TextField> infoTitle_;
  std::shared_ptr<platform::display::Image> oilTile_;
  std::shared_ptr<platform::display::Image> costTile_;
  std::shared_ptr<platform::display::TextField> oilLabel_;
  std::shared_ptr<platform::display::TextField> costLabel_;
  std::vector<std::shared_ptr<platform::controls::Button>> buttons_;
};

}  // namespace app
