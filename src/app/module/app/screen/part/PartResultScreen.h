#pragma once

#include <string>

#include "app/module/app/screen/CarServiceScreen.h"

namespace app {

// The part search's results ("PART_RESULT_SCREEN"): the parts found for the criteria
// this show was given, 20 at a time, each with its price including tax. Back and home
// lead to the application tab.
class PartResultScreen : public CarServiceScreen {
 public:
  static constexpr const char* kTitleId = "11000022";

  PartResultScreen();
  ~PartResultScreen() override;

  std::string className() const override { return "PartResultScreen"; }

 protected:
  void initSprite() override;
  void initialize() override;
  void draw() override;
};

}  // namespace app
