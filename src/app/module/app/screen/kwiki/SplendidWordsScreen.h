#pragma once

#include <string>

#include "app/module/app/screen/kwiki/WikiTabPage.h"

namespace app {

// The encyclopedia's first tab ("SPLENDIDWORDS_SCREEN", "精彩词条"): a paged list of the
// featured entries; a chosen entry opens in the entry screen.
class SplendidWordsScreen : public WikiListTabPage {
 public:
  static constexpr double kRoomBelow = 80;

  SplendidWordsScreen();

  std::string className() const override { return "SplendidWordsScreen"; }
};

}  // namespace app
