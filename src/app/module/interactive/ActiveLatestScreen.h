#pragma once

#include <memory>
#include <string>

#include "app/expand/TabScreen.h"

namespace platform::controls {
class VerticalLayout;
}

namespace app {

// The latest driver activities ("DRIVER_ACTIVITY_LATEST_SCREEN"), the one page of
// the activities frame: a list, not paged, of activity rows with their join
// buttons, as high as the forum's hot posts. Its mediator fills it.
class ActiveLatestScreen : public TabScreen {
 public:
  ActiveLatestScreen();
  ~ActiveLatestScreen() override;

  // Rows differ in height with their descriptions, so every row is made and laid out.
  static std::shared_ptr<platform::controls::VerticalLayout> wholeLayout();

  std::string className() const override { return "ActiveLatestScreen"; }

 protected:
  void initialize() override;
  void draw() override;
};

}  // namespace app
