#include "app/module/news/NewsHomeScreenMediator.h"

#include "app/module/interactive/InteractiveModelLocator.h"

namespace app {

void NewsHomeScreenMediator::init(platform::display::Event&) { InteractiveModelLocator::getInstance().clearIndex(); }

void NewsHomeScreenMediator::destroy() {
  InteractiveModelLocator::getInstance().clearNewsOfficalScreenImg();
  BaseMediator::destroy();
}

}  // namespace app
