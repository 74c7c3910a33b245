#pragma once

#include <string>

#include "app/expand/TabTopScreen.h"

namespace app {

// The second tab of a booking screen: the member's bookings of one kind in a list that
// does not page, as wide as the viewport, at the top and as high as its rows. The tab
// screen's scroll container scrolls over it. Shown with the bottom bar hidden.
class BookingListScreen : public TabTopScreen {
 public:
  BookingListScreen();
  ~BookingListScreen() override;

  // The list and the tab navigator it stands in as high as its rows plus `extra`.
  void fitRows(double extra);

  std::string className() const override { return "BookingListScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  double listHeight_ = 0;
};

}  // namespace app
