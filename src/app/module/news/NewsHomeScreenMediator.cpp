#include "app/module/news/NewsHomeScreenMediator.h"

#include "app/module/interactive/InteractiveModelLocator.h"

namespace app {

void NewsHomeScreenMediator::init(platform::display::Event&) { InteractiveModelLocator::getInstance().clearIndex(); }

void NewsHomeScreenMediator::destroy() {
  // At the run's end the locator may be gone, and with it the page it would clear.
  if (auto* locator = InteractiveModelLocator::existing()) locator->clearNewsOfficalScreenImg();
  BaseMediator::destroy();
}

}  // namespace app
