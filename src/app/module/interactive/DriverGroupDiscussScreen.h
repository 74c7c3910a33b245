#pragma once

#include <string>

#include "app/expand/TabTopScreen.h"

namespace app {

class DriverGroupContentScreen;

// The group frame's discussion tab ("DRIVER_GROUP_DISCUSS_SCREEN"): the
// group's threads in a paged list under the frame's header and tab strip.
class DriverGroupDiscussScreen : public TabTopScreen {
 public:
  // The frame's header and tab strip above the page.
  static constexpr double kRoomAbove = 157;

  DriverGroupDiscussScreen();
  ~DriverGroupDiscussScreen() override;

  // The group frame this page belongs to, or null while it is in none.
  DriverGroupContentScreen* frame() const;

  std::string className() const override { return "DriverGroupDiscussScreen"; }

 protected:
  // The list exists from the page's making: its mediator may arrive before the page is laid out.
  void initSprite() override;
  void draw() override;
};

}  // namespace app
