#pragma once

#include <memory>
#include <string>

#include "app/module/app/screen/CarServiceScreen.h"

namespace app {

// The hotline page ("HOTLINE_SCREEN"): under the header the club's banner, under it the
// hotlines as pictures; a tap on one dials its number. Back and home lead to the
// application tab.
class HotLineScreen : public CarServiceScreen {
 public:
  static constexpr const char* kTitleId = "11000019";
  static constexpr double kBannerHeight = 358;
  static constexpr double kListGap = 30;
  static constexpr double kListInset = 50;

  HotLineScreen();
  ~HotLineScreen() override;

  // The banner picture, as the page offers it to its mediator.
  const std::shared_ptr<platform::display::Image>& titleImg() const { return banner_; }

  std::string className() const override { return "HotLineScreen"; }

 protected:
  void initSprite() override;
  void initialize() override;
  void draw() override;
};

}  // namespace app
