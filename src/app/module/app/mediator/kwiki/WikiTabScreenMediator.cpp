/*
 * Links the search button of the encyclopedia's home to the result list. init attaches onSearch to
 * the button, and a tap passes the typed text on as the data of the next screen. The button is
 * remembered weakly, so it can be released without going through the screen.
 */
#include "app/module/app/mediator/kwiki/WikiTabScreenMediator.h"

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/module/app/screen/kwiki/WikiTabScreen.h"
#include "app/module/app/view/kwiki/TopSearchbar.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"

namespace app {

namespace display = platform::display;

WikiTabScreenMediator::~WikiTabScreenMediator() = default;

void WikiTabScreenMediator::init(display::Event&) {
  auto screen = std::dynamic_pointer_cast<WikiTabScreen>(viewComponent());
  if (!screen || !screen->searchBar()) return;
  // Takes the listener off the former button before button_ is pointed at a new one.
  stopListening();
  button_ = screen->searchBar()->searchbtn;
  screen->searchBar()->searchbtn->addEventListener(display::Event::TRIGGERED, this, &WikiTabScreenMediator::onSearch);
}

void WikiTabScreenMediator::onSearch(display::Event&) {
  auto screen = std::dynamic_pointer_cast<WikiTabScreen>(viewComponent());
  if (!screen || !screen->searchBar()) return;
  // The text is read at the tap, so it is what stands in the field at that moment.
  UIManager::getInstance().showScreen(ScreenName::CLASSIFYWIKI_LIST_SCREEN,
                                      Value::object({{"keyWords", Value(screen->searchBar()->keytextinput->text())}}));
}

void WikiTabScreenMediator::stopListening() {
  if (auto button = button_.lock())
    button->removeEventListener(display::Event::TRIGGERED, this, &WikiTabScreenMediator::onSearch);
  // Cleared even if the button no longer exists, so a second call finds nothing to remove.
  button_.reset();
}

void WikiTabScreenMediator::destroy() {
  stopListening();
  BaseMediator::destroy();
}

}  // namespace app
