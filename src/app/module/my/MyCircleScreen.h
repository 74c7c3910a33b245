#pragma once

#include <memory>
#include <string>

#include "app/expand/TabTopScreen.h"

namespace platform::controls {
class Button;
}

namespace app {

// The member's driver groups ("MY_CIRCLE_SCREEN", "我的圈子"): one list of group rows
// under a header with the back button. A group opens in the community's group screen,
// whose back returns here. Making it installs the "my" configuration, so that the page
// works also when a group's page opens it before the "my" tab was ever shown.
class MyCircleScreen : public TabTopScreen {
 public:
  static constexpr const char* kTitle = "我的圈子";

  MyCircleScreen();
  ~MyCircleScreen() override;

  const std::shared_ptr<platform::controls::Button>& backBtn() const { return backBtn_; }

  // The session whose groups the rows show ("" before any).
  const std::string& rowsOwner() const { return rowsOwner_; }
  void setRowsOwner(std::string uid) { rowsOwner_ = std::move(uid); }

  std::string className() const override { return "MyCircleScreen"; }

 protected:
  void initSprite() override;
  void initialize() override;
  void dispatchBackHandler() override;

 private:
  void onBackTriggered(platform::display::Event& e);

  std::string rowsOwner_;
  std::shared_ptr<platform::controls::Button> backBtn_;
};

}  // namespace app
