#include "app/expand/BaseScreenNavigator.h"

#include "app/expand/BaseScreen.h"

namespace app {

std::shared_ptr<platform::display::DisplayObject> BaseScreenNavigator::showScreenWithData(
    std::string_view id, platform::runtime::Value data) {
  return showScreen(id, std::move(data));
}

void BaseScreenNavigator::transitionComplete() {
  // Kept alive: init() or initComplete() may show another screen.
  const auto shown = activeScreen();
  ScreenNavigator::transitionComplete();
  // A queued show (or a pending clear) replaced it: that show's own end completes its screen.
  if (activeScreen() != shown) return;
  if (auto* screen = dynamic_cast<BaseScreen*>(shown.get())) {
    if (!screen->isAllInit()) screen->init();
    screen->initComplete();
  }
}

}  // namespace app
