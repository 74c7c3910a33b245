#pragma once

#include <string>

#include "app/module/app/screen/CarServiceScreen.h"

namespace app {

// The finder's result list ("SERVE_STATICON_GPS_SCREEN"): under the mode's banner the
// dealers or stations the search found, page by page, each with its distance. A row
// opens the place's detail; back leads to the search page.
class ServeGpsScreen : public CarServiceScreen {
 public:
  static constexpr double kBannerHeight = 165;

  ServeGpsScreen();
  ~ServeGpsScreen() override;

  // Title and banner of a dealer (true) or service-station search.
  void showMode(bool isDealer);

  std::string className() const override { return "ServeGpsScreen"; }

 protected:
  // The list exists from the screen's making: its mediator may arrive before the layout.
  void initSprite() override;
  void initialize() override;
  void draw() override;
};

}  // namespace app
