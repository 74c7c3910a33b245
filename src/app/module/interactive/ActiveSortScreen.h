#pragma once

#include <string>

#include "app/expand/TabScreen.h"

namespace app {

// The categories of driver activities ("DRIVER_ACTIVITY_SORT_SCREEN"): one list,
// not paged, of category rows. Its mediator fills it and opens a category's
// activities. The page is mapped but no navigator registers it.
class ActiveSortScreen : public TabScreen {
 public:
  ActiveSortScreen();
  ~ActiveSortScreen() override;

  std::string className() const override { return "ActiveSortScreen"; }

 protected:
  void initialize() override;
  void draw() override;
};

}  // namespace app
