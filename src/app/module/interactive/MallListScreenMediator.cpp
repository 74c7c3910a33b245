/*
 * Copies the shared record's title into the list screen's header on init; a view of another type
 * or a missing header is passed over.
 */
#include "app/module/interactive/MallListScreenMediator.h"

#include "app/expand/TopHeader.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/interactive/MallListScreen.h"

namespace app {

void MallListScreenMediator::init(platform::display::Event&) {
  auto screen = std::dynamic_pointer_cast<MallListScreen>(viewComponent());
  if (screen && screen->topHeader()) screen->topHeader()->setTitle(InteractiveModelLocator::getInstance().interactiveVO->title);
}

}  // namespace app
