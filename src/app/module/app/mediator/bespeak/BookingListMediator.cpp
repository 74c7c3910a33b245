/*
 * Lists the bookings held in the game data and opens a details panel for the one chosen. init
 * binds the setter and then dispatches the request; setBookings fills the list, starts listening
 * for a choice and lets the page fit its rows. listListened_ records whether the listener is on,
 * so repeated updates add it once.
 */
#include "app/module/app/mediator/bespeak/BookingListMediator.h"

#include "app/core/Data.h"
#include "app/event/BespeakEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/app/MyBookServiceVO.h"
#include "app/module/app/view/bespeak/BookingListScreen.h"
#include "app/module/app/view/bespeak/CarOderInforPanel.h"
#include "app/utils/TypedList.h"
#include "platform/base/Event.h"

namespace app {

namespace display = platform::display;

BookingListMediator::~BookingListMediator() = default;

std::shared_ptr<BookingListScreen> BookingListMediator::view() const {
  return std::dynamic_pointer_cast<BookingListScreen>(viewComponent());
}

void BookingListMediator::init(display::Event&) {
  if (!view() || !view()->list()) return;
  bindSetter([this](const Value& value) { setBookings(value); }, Data::getInstance().gameData,
             "maintainAppointmentVector");
  dispatch(std::make_shared<BespeakEvent>(eventType()));
}

void BookingListMediator::setBookings(const Value& value) {
  auto page = view();
  // A null value leaves the rows already shown in place.
  if (!page || value.isNullish()) return;
  auto bookings = TypedList<MyBookServiceVO>::from(value);
  if (!bookings) return;
  page->list()->setDataProvider(collectionOf(bookings));
  listenToList(true);
  page->fitRows(extraHeight());
}

void BookingListMediator::onListChange(display::Event&) {
  auto page = view();
  if (!page) return;
  const Value booking = page->list()->selectedItem();
  // Also ends the call when a change leaves nothing selected, as clearing the choice below can.
  if (!booking.as<MyBookServiceVO>()) return;
  CarOderInforPanel::show("", panelTitle(), 0, "", "", std::nullopt, nullptr, nullptr, "", booking);
  // With the choice cleared, tapping the same booking again counts as a change.
  if (clearsChoice()) page->list()->setSelectedIndex(-1);
}

void BookingListMediator::listenToList(bool on) {
  if (on == listListened_) return;
  auto page = view();
  if (!page) return;
  page->list()->listen(on, display::Event::CHANGE, this, &BookingListMediator::onListChange);
  listListened_ = on;
}

void BookingListMediator::destroy() {
  // Needs view() to find the list, so it runs before the base teardown.
  listenToList(false);
  BaseMediator::destroy();
}

}  // namespace app
