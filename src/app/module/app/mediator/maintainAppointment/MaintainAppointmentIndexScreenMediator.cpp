/*
 * Fills the pickers of a booking form through a chain of lookups in which each answer sets off the
 * next question. Answers arrive through three properties of the game data store and become picker
 * contents; the pickers' CHANGE events then send the lookup one level down. Answers for provinces,
 * cities and districts share one property and are told apart by the level kept in
 * GeneralModelLocator. _isFirst ties the car lookup to the first fill, and listening_ keeps adding
 * and removing listeners in step.
 */
#include "app/module/app/mediator/maintainAppointment/MaintainAppointmentIndexScreenMediator.h"

#include <utility>

#include "app/core/Data.h"
#include "app/event/BespeakEvent.h"
#include "app/event/CarEvent.h"
#include "app/event/GeneralEvent.h"
#include "app/expand/MyPickerList.h"
#include "app/expand/VoCollection.h"
#include "app/model/CarSimpleVO.h"
#include "app/model/GameData.h"
#include "app/model/general/DistrictVO.h"
#include "app/model/general/ServiceStationSimpleVO.h"
#include "app/module/app/screen/maintainAppointment/MaintainAppointmentIndexScreen.h"
#include "app/module/app/mediator/bespeak/BookingSubmit.h"
#include "app/module/app/view/bespeak/BookingForm.h"
#include "app/module/app/view/bespeak/BookingTabScreen.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/utils/TypedList.h"
#include "platform/base/Event.h"
#include "platform/base/Lifetime.h"
#include "platform/controls/Button.h"

namespace app {

namespace display = platform::display;

MaintainAppointmentIndexScreenMediator::~MaintainAppointmentIndexScreenMediator() = default;

// Looked up at each call and not stored, so the mediator does not keep the screen alive. Null when
// the view component is missing or of another type.
std::shared_ptr<MaintainAppointmentIndexScreen> MaintainAppointmentIndexScreenMediator::view() const {
  return std::dynamic_pointer_cast<MaintainAppointmentIndexScreen>(viewComponent());
}

void MaintainAppointmentIndexScreenMediator::init(display::Event&) {
  if (!view() || !view()->carList()) return;
  _isFirst = true;
  const auto& store = Data::getInstance().gameData;
  bindSetter([this](const Value& value) { setDistricts(value); }, store, "districtVector");
  bindSetter([this](const Value& value) { setCars(value); }, store, "carList");
  bindSetter([this](const Value& value) { setStations(value); }, store, "serviceStationVector");
  // Level 1 with parent 0 starts the chain. The setters are bound by now, so the answer has
  // somewhere to go.
  askForDistricts(1, Value(0));
  // Changes nothing if the listeners of an earlier arrival are still on.
  listen(true);
}

void MaintainAppointmentIndexScreenMediator::askForDistricts(int level, const Value& upid) {
  dispatch(booking::districtsEvent(level, upid));
}

void MaintainAppointmentIndexScreenMediator::setDistricts(const Value& value) {
  auto page = view();
  if (!page) return;
  auto districts = booking::collectionFrom<DistrictVO>(value);
  // A value that gives no collection leaves the pickers as they are, unlike in setCars and
  // setStations, which pass the null on.
  if (!districts) return;
  // The level is not taken from the answer but from the locator's districtObj, which must describe
  // the lookup being answered: with level 2 there, the rows go to the city picker.
  const int level = GeneralModelLocator::getInstance().districtObj.get("level").toInt32();
  if (level == 1) {
    page->provincePicklist()->setDataProvider(districts);
  } else if (level == 2) {
    page->cityPicklist()->setDataProvider(districts);
  } else if (level == 3) {
    page->districtPicklist()->setDataProvider(districts);
    // The cars are asked for once the districts are in, and only while no cars have come. A later
    // change of province thus reloads the districts but not the cars.
    if (_isFirst) dispatch(std::make_shared<CarEvent>(CarEvent::LISTS_EVENT));
  }
}

void MaintainAppointmentIndexScreenMediator::setCars(const Value& value) {
  auto page = view();
  if (!page) return;
  auto cars = booking::collectionFrom<CarSimpleVO>(value);
  page->carList()->setDataProvider(cars);
  // An answer without a collection keeps the flag set, so the next list of districts asks for the
  // cars again.
  if (cars) _isFirst = false;
}

void MaintainAppointmentIndexScreenMediator::setStations(const Value& value) {
  if (auto page = view()) page->serverPickList()->setDataProvider(booking::collectionFrom<ServiceStationSimpleVO>(value));
}

void MaintainAppointmentIndexScreenMediator::onProvinceChange(display::Event&) {
  auto page = view();
  if (!page || !booking::chosen(*page->provincePicklist())) return;
  // Emptied before the question goes out, so the answer cannot be wiped by it. If this makes an
  // emptied picker report a change, its handler finds no choice and sends no lookup.
  booking::empty({page->cityPicklist().get(), page->districtPicklist().get(), page->serverPickList().get()});
  askForDistricts(2, booking::chosenId(*page->provincePicklist()));
}

void MaintainAppointmentIndexScreenMediator::onCityChange(display::Event&) {
  auto page = view();
  if (!page || !booking::chosen(*page->cityPicklist())) return;
  // The province stays; only what lies below the city is emptied.
  booking::empty({page->districtPicklist().get(), page->serverPickList().get()});
  askForDistricts(3, booking::chosenId(*page->cityPicklist()));
}

// Serves both the district and the car picker, since the stations depend on both.
void MaintainAppointmentIndexScreenMediator::onStationParentChange(display::Event&) {
  auto page = view();
  if (!page) return;
  // The stations were those of the former district or car.
  booking::empty({page->serverPickList().get()});
  // All four choices are needed. With a car, a province and a city but no district, the stations
  // stay empty and no lookup goes out.
  for (const auto* picker : {page->carList().get(), page->provincePicklist().get(), page->cityPicklist().get(),
                             page->districtPicklist().get()})
    if (!booking::chosen(*picker)) return;
  dispatch(std::make_shared<GeneralEvent>(GeneralEvent::SERVICE_STATION_EVENT, page->gettrydealerObj()));
}

void MaintainAppointmentIndexScreenMediator::onSubmit(display::Event&) {
  // The request is handed to the callback by booking::submit; this class only wraps it in the
  // event that sends it.
  booking::submit(view(), [this](Value request) {
    dispatch(std::make_shared<BespeakEvent>(BespeakEvent::BOOK_SERVICE_EVENT, std::move(request)));
  });
}

void MaintainAppointmentIndexScreenMediator::listen(bool on) {
  // Makes repeated calls harmless: a second listen(true) adds nothing, and listen(false) without
  // listeners removes nothing.
  if (on == listening_) return;
  auto page = view();
  // Returns before the flag changes, so listening_ still tells the truth and a later call can try
  // again.
  if (!page) return;
  using Self = MaintainAppointmentIndexScreenMediator;
  // The two branches name the same five pairs of control and handler. A listener added to one
  // needs its removal in the other, or it would stay on after destroy.
  if (on) {
    page->sbmitbtn()->addEventListener(display::Event::TRIGGERED, this, &Self::onSubmit);
    page->provincePicklist()->addEventListener(display::Event::CHANGE, this, &Self::onProvinceChange);
    page->cityPicklist()->addEventListener(display::Event::CHANGE, this, &Self::onCityChange);
    page->districtPicklist()->addEventListener(display::Event::CHANGE, this, &Self::onStationParentChange);
    page->carList()->addEventListener(display::Event::CHANGE, this, &Self::onStationParentChange);
  } else {
    page->sbmitbtn()->removeEventListener(display::Event::TRIGGERED, this, &Self::onSubmit);
    page->provincePicklist()->removeEventListener(display::Event::CHANGE, this, &Self::onProvinceChange);
    page->cityPicklist()->removeEventListener(display::Event::CHANGE, this, &Self::onCityChange);
    page->districtPicklist()->removeEventListener(display::Event::CHANGE, this, &Self::onStationParentChange);
    page->carList()->removeEventListener(display::Event::CHANGE, this, &Self::onStationParentChange);
  }
  listening_ = on;
}

void MaintainAppointmentIndexScreenMediator::destroy() {
  // Reaches the controls through view(), so it needs the view component and runs before the base
  // class's own destroy.
  listen(false);
  BaseMediator::destroy();
}

}  // namespace app
