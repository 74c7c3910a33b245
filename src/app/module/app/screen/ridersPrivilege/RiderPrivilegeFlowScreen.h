#pragma once

#include <memory>
#include <string>

#include "app/expand/BaseScreen.h"

namespace platform::display {
class Image;
}  // namespace platform::display

namespace app {

// The campaign's flow tab ("RIDERSPRIVILEGE_FLOW_SCREEN"): one picture of the steps,
// asked for once when the tab is built; until it comes (or when it never does) the tab
// is empty.
class RiderPrivilegeFlowScreen : public BaseScreen {
 public:
  static constexpr const char* kPicturePath = "data/app/pdl/pdl-llcimg.png";
  static constexpr double kTop = 20;
  static constexpr double kRoomBelow = 30;

  RiderPrivilegeFlowScreen();
  ~RiderPrivilegeFlowScreen() override;

  // The flow picture, null until it has come.
  const std::shared_ptr<platform::display::Image>& picture() const { return picture_; }

  std::string className() const override { return "RiderPrivilegeFlowScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  void onArrived(platform::display::Event& e);

  std::shared_ptr<platform::display::Image> picture_;
};

}  // namespace app
