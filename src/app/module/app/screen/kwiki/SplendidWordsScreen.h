#pragma once

#include <string>

#include "app/module/app/screen/kwiki/WikiTabPage.h"

namespace app {

// The encyclopedia's first tab ("SPLENDIDWORDS_SCREEN", "精彩词条"): a paged list of the
// featured entries; a chosen entry opens in the entry screen.
class SplendidWordsScreen : public WikiTabPage {
 public:
  static constexpr double kRoomBelow = 80;

  std::string className() const override { return "SplendidWordsScreen"; }

 protected:
  // The list exists from the screen's making: its mediator may arrive before the screen is laid out.
  void initSprite() override;
  void initialize() override;
  void draw() override;
};

}  // namespace app
