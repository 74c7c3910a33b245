/*
 * Runs the paged search for dealers or service stations and opens the detail page of the row
 * picked. The mode read in init decides the store property bound, the event sent by request and
 * the type expected by setList. A pick travels through AppModelLocator's serveDetailVO to the
 * detail page.
 */
#include "app/module/app/mediator/serve/ServeGpsScreenMediator.h"

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/event/GeneralEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/app/ServeDealerSimpleVO.h"
#include "app/model/app/ServeStationSimpleVO.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/mediator/ServeStationModelLocator.h"
#include "app/module/app/screen/serve/ServeGpsScreen.h"
#include "app/utils/TypedList.h"
#include "platform/base/Event.h"

namespace app {

namespace display = platform::display;

ServeGpsScreenMediator::~ServeGpsScreenMediator() = default;

void ServeGpsScreenMediator::init(display::Event&) {
  auto screen = std::dynamic_pointer_cast<ServeGpsScreen>(viewComponent());
  if (!screen || !screen->list()) return;
  // Releases the former list through list_ before that pointer is replaced.
  stopListening();
  // Kept for the whole visit, so that the binding, the requests and the reading of answers agree
  // even if the locator's mode changes meanwhile.
  isDealer_ = ServeStationModelLocator::getInstance().isDealer;
  screen->showMode(isDealer_);
  const auto& list = screen->list();
  list_ = list;
  bindSetter([this](const Value& value) { setList(value); }, Data::getInstance().gameData,
             isDealer_ ? "serveDealerVector" : "serveStationVector");
  // A copy, so that the page fields never reach the search page's object.
  const Value& search = AppModelLocator::getInstance().serveRequestObj;
  list->setRequestObj(search.isObject() ? search.clone() : Value::object());
  list->pageProperty()->pageIndex = 1;
  list->pageProperty()->requestNewPage = [this] { request(); };
  // The row picked on the last visit is no choice of this one.
  list->setSelectedIndex(-1);
  request();
  // Added after the selection was reset, so the reset itself cannot reach onListChange.
  list->addEventListener(display::Event::CHANGE, this, &ServeGpsScreenMediator::onListChange);
  listening_ = true;
}

void ServeGpsScreenMediator::request() {
  auto list = list_.lock();
  if (!list) return;
  dispatch(std::make_shared<GeneralEvent>(
      isDealer_ ? GeneralEvent::SEARCH_DEALER_EVENT : GeneralEvent::SEARCH_SERVICE_STATION_EVENT,
      list->pagePropertyObj()));
}

// A null value, or one that is no list of the current mode's type, leaves the shown rows as they
// are.
void ServeGpsScreenMediator::setList(const Value& value) {
  auto list = list_.lock();
  if (!list || value.isNullish()) return;
  if (isDealer_) {
    if (auto dealers = TypedList<ServeDealerSimpleVO>::from(value)) list->setDataProvider(collectionOf(dealers));
  } else if (auto stations = TypedList<ServeStationSimpleVO>::from(value)) {
    list->setDataProvider(collectionOf(stations));
  }
}

void ServeGpsScreenMediator::onListChange(display::Event&) {
  auto list = list_.lock();
  if (!list) return;
  const Value place = list->selectedItem();
  // An item of neither type, which includes no item at all, opens nothing.
  if (!place.as<ServeDealerSimpleVO>() && !place.as<ServeStationSimpleVO>()) return;
  // Has to be set before the screen is shown, since ServeDetailScreenMediator reads the place from
  // here in its init.
  AppModelLocator::getInstance().serveDetailVO = place;
  UIManager::getInstance().showScreen(ScreenName::SERVE_STATICON_DETAIL_SCREEN, place);
}

void ServeGpsScreenMediator::stopListening() {
  // The list is kept with its screen; its page source and listener must not outlive this mediator.
  if (auto list = list_.lock()) {
    list->pageProperty()->requestNewPage = nullptr;
    // The flag is set only at the end of init, so a listener is removed only if one was added.
    if (listening_) list->removeEventListener(display::Event::CHANGE, this, &ServeGpsScreenMediator::onListChange);
  }
  listening_ = false;
  list_.reset();
}

void ServeGpsScreenMediator::destroy() {
  stopListening();
  BaseMediator::destroy();
}

}  // namespace app
