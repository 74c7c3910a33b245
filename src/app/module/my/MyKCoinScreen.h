#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/expand/BaseScreen.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Image.h"

namespace app {

// The balance tab of the points account ("MY_KCOIN_SCREEN"): the box with the
// member's K币 and, under it, three promotional pictures from the club server,
// asked for once, when the tab is built.
class MyKCoinScreen : public BaseScreen {
 public:
  static constexpr const char* kCaption = "我的当前财富有";
  static constexpr double kScrollerY = 20;
  static constexpr double kBottomRoom = 100;
  static constexpr std::array<double, 3> kPictureY = {220, 670, 1110};
  static constexpr std::array<const char*, 3> kPictures = {"data/app/kb/kcoinimg2.png", "data/app/kb/kcoinimg3.png",
                                                           "data/app/kb/kcoinimg4.png"};

  MyKCoinScreen();
  ~MyKCoinScreen() override;

  // The amount label, null before the tab is built.
  const std::shared_ptr<platform::controls::Label>& myconinLabe() const { return _myconinLabe; }
  const std::shared_ptr<platform::controls::ScrollContainer>& scroller() const { return scroller_; }
  const std::array<std::shared_ptr<platform::display::Image>, 3>& pictures() const { return pictures_; }

  // The stored balance (a whole number; anything else reads as 0).
  void setMyaccount(const platform::runtime::Value& value);

  std::string className() const override { return "MyKCoinScreen"; }

 protected:
  void initialize() override;
  void draw() override;
  // The balance of a member who may log out meanwhile is not left on the page.
  void unBindData() override;

 private:
  std::shared_ptr<platform::controls::ScrollContainer> scroller_;
  std::shared_ptr<platform::controls::Label> _myconinLabe;
  std::array<std::shared_ptr<platform::display::Image>, 3> pictures_;
};

}  // namespace app
