#pragma once

#include <memory>
#include <string>

#include "app/expand/TabScreen.h"

namespace platform::controls {
class Button;
}

namespace app {

// One category's driver activities ("DRIVER_ACTIVITY_LIST_SCREEN"), opened by the
// categories page with {atype}: a header with a back icon and the category's
// title over a paged list of activity rows. Back (the icon or the device's key)
// shows the record's screenID.
class ActiveListScreen : public TabScreen {
 public:
  static constexpr const char* kTitleTextId = "10000054";  // "市场活动"
  // The header and the bottom bar take this much of the viewport's height.
  static constexpr double kRoomAround = 177;

  ActiveListScreen();
  ~ActiveListScreen() override;

  const std::shared_ptr<platform::controls::Button>& backButton() const { return backBtn_; }

  std::string className() const override { return "ActiveListScreen"; }

 protected:
  // The list exists from the screen's making: its mediator may arrive before the screen is laid out.
  void initSprite() override;
  void initialize() override;
  void draw() override;
  void dispatchBackHandler() override;

 private:
  void onBackTriggered(platform::display::Event& e);

  std::shared_ptr<platform::controls::Button> backBtn_;
};

}  // namespace app
