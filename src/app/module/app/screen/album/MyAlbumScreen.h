#pragma once

#include <string>

#include "app/expand/TabTopScreen.h"

namespace app {

// The album list ("MY_ALBUM" of the my-albums tab): the member's albums as a grid of
// tiles in one paged list; the rows are not selectable, each tile has buttons of its own.
class MyAlbumScreen : public TabTopScreen {
 public:
  static constexpr double kTileGap = 20;
  static constexpr double kTop = 20;
  // The header, the tab strip and the margins around the list.
  static constexpr double kRoomAround = 170;

  MyAlbumScreen();
  ~MyAlbumScreen() override;

  std::string className() const override { return "MyAlbumScreen"; }

 protected:
  void initialize() override;
  void draw() override;
};

}  // namespace app
