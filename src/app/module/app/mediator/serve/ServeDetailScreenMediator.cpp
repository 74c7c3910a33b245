/*
 * Opens a map route from the member's position to the place on show. init takes the place, the
 * position and the city name into fields, and the three buttons all lead to openRoute, differing
 * only in the travel mode. The fields are a snapshot of that init, so a later change of the held
 * position does not move the start of the route.
 */
#include "app/module/app/mediator/serve/ServeDetailScreenMediator.h"

#include "app/core/Data.h"
#include "app/expand/BottomTip.h"
#include "app/model/GPSVO.h"
#include "app/model/GameData.h"
#include "app/model/general/DistrictVO.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/mediator/ServeStationModelLocator.h"
#include "app/module/app/mediator/serve/ServeMapPages.h"
#include "app/module/app/screen/serve/ServeDetailScreen.h"
#include "app/module/app/screen/serve/ServeStationScreen.h"
#include "app/module/app/view/serve/ServePlace.h"
#include "platform/base/Event.h"

namespace app {

namespace display = platform::display;

ServeDetailScreenMediator::~ServeDetailScreenMediator() = default;

std::shared_ptr<ServeDetailScreen> ServeDetailScreenMediator::view() const {
  return std::dynamic_pointer_cast<ServeDetailScreen>(viewComponent());
}

void ServeDetailScreenMediator::init(display::Event&) {
  auto page = view();
  // listen calls through the buttons without a null test, so a page without its carBtn stops here.
  if (!page || !page->carBtn()) return;
  auto& locator = AppModelLocator::getInstance();
  page->showPlace(ServeStationModelLocator::getInstance().isDealer);
  place_ = locator.serveDetailVO;
  // A copy of the coordinates: the location service changes the held position in place.
  auto gps = Data::getInstance().gameData->gpsInfo();
  origin_ = gps ? Value::object({{"latitude", gps->latitude}, {"longitude", gps->longitude}}) : Value();
  auto city = locator.serveCity.as<DistrictVO>();
  // Without a chosen city, or with one that has no name, the region stays an empty string.
  region_ = city ? city->name.value_or("") : "";
  // Comes last, so that a tap finds the fields of this show and not those of the former one.
  listen(true);
}

// The place is read from place_ on each tap, and if it gives no ServePlace nothing opens. A
// missing position is reported with a notice, because the route address needs both ends.
void ServeDetailScreenMediator::openRoute(std::string_view mode) {
  const auto place = ServePlace::of(place_);
  if (!place) return;
  // Only a search with a position leads here; a page shown by other means says what is missing.
  if (origin_.isNullish()) {
    BottomTip::show(ServeStationScreen::kNoPositionNotice);
    return;
  }
  ServeMapPages::open(ServeMapPages::routeUrl(origin_.get("latitude").toNumber(), origin_.get("longitude").toNumber(),
                                              *place, region_, mode));
}

void ServeDetailScreenMediator::onBus(display::Event&) { openRoute(ServeMapPages::TRANSIT); }
void ServeDetailScreenMediator::onCar(display::Event&) { openRoute(ServeMapPages::DRIVING); }
void ServeDetailScreenMediator::onFoot(display::Event&) { openRoute(ServeMapPages::WALKING); }

void ServeDetailScreenMediator::listen(bool on) {
  // Keeps a repeated init from hooking the buttons twice, and destroy from unhooking what was
  // never hooked.
  if (on == listening_) return;
  auto page = view();
  if (!page) return;
  using Handler = void (ServeDetailScreenMediator::*)(display::Event&);
  const std::pair<platform::controls::Button*, Handler> buttons[] = {
      {page->busBtn().get(), &ServeDetailScreenMediator::onBus},
      {page->carBtn().get(), &ServeDetailScreenMediator::onCar},
      {page->footBtn().get(), &ServeDetailScreenMediator::onFoot}};
  for (const auto& [button, handler] : buttons) {
    button->listen(on, display::Event::TRIGGERED, this, handler);
  }
  listening_ = on;
}

void ServeDetailScreenMediator::destroy() {
  listen(false);
  BaseMediator::destroy();
}

}  // namespace app
