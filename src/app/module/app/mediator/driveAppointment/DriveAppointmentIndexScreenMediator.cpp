/*
 * Drives the test-drive form through four store bindings and one change handler per kind of
 * picker. Picking a province asks for cities, a city for districts and a brand for series; the
 * district and series handler asks for dealers when both sides are complete. Answers come back
 * through the bound setters, not to the handler that asked, and the three place levels share one
 * store field, so the level kept in the general locator decides which picker an answer fills.
 */
#include "app/module/app/mediator/driveAppointment/DriveAppointmentIndexScreenMediator.h"

#include <utility>

#include "app/core/Data.h"
#include "app/event/BespeakEvent.h"
#include "app/event/GeneralEvent.h"
#include "app/expand/MyPickerList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/general/DistrictVO.h"
#include "app/model/general/GettrydealerVO.h"
#include "app/module/app/screen/driveAppointment/DriveAppointmentIndexScreen.h"
#include "app/module/app/mediator/bespeak/BookingSubmit.h"
#include "app/module/app/view/bespeak/BookingForm.h"
#include "app/module/app/view/bespeak/BookingTabScreen.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/utils/TypedList.h"
#include "platform/base/Event.h"
#include "platform/controls/Button.h"

namespace app {

namespace display = platform::display;

DriveAppointmentIndexScreenMediator::~DriveAppointmentIndexScreenMediator() = default;

std::shared_ptr<DriveAppointmentIndexScreen> DriveAppointmentIndexScreenMediator::view() const {
  return std::dynamic_pointer_cast<DriveAppointmentIndexScreen>(viewComponent());
}

void DriveAppointmentIndexScreenMediator::init(display::Event&) {
  auto page = view();
  // The dealer picker stands for the whole form here: the other controls are used later without a
  // check of their own, so the screen has to build them together.
  if (!page || !page->dealerPickList) return;
  const auto& store = Data::getInstance().gameData;
  bindSetter([this](const Value& value) { setDistricts(value); }, store, "districtVector");
  bindSetter([this](const Value& value) { setBrands(value); }, store, "brandsVector");
  bindSetter([this](const Value& value) { setSeries(value); }, store, "seriesVector");
  bindSetter([this](const Value& value) { setDealers(value); }, store, "gettrydealerVector");
  BookingTabScreen::setContainerHeight(*page, kFormHeight);
  // Level 1 under parent 0 is the top of the place cascade; its answer lands in the province
  // picker through case 1 of setDistricts.
  askForDistricts(1, Value(0));
  dispatch(std::make_shared<GeneralEvent>(GeneralEvent::BRANDS_EVENT));
  listen(true);
}

void DriveAppointmentIndexScreenMediator::askForDistricts(int level, const Value& upid) {
  dispatch(booking::districtsEvent(level, upid));
}

void DriveAppointmentIndexScreenMediator::setDistricts(const Value& value) {
  auto page = view();
  if (!page) return;
  auto districts = booking::collectionFrom<DistrictVO>(value);
  // An empty answer changes no picker. The lower ones were already emptied when their parent
  // changed, so nothing of a former choice remains there.
  if (!districts) return;
  // The answer is placed by the level asked last: after askForDistricts(3, cityId) the locator
  // holds level 3, and the list goes to the district picker. Another level fills nothing.
  switch (GeneralModelLocator::getInstance().districtObj.get("level").toInt32()) {
    case 1: page->provincePicklist->setDataProvider(districts); break;
    case 2: page->cityPicklist->setDataProvider(districts); break;
    case 3: page->districtPicklist->setDataProvider(districts); break;
    default: break;
  }
}

void DriveAppointmentIndexScreenMediator::setBrands(const Value& value) {
  auto page = view();
  if (!page) return;
  if (auto brands = booking::collectionFrom<DistrictVO>(value)) page->brandPickList->setDataProvider(brands);
}

void DriveAppointmentIndexScreenMediator::setSeries(const Value& value) {
  auto page = view();
  if (!page) return;
  // Series arrive as the same entry type as districts and brands, so the generic collection helper
  // serves all three.
  if (auto series = booking::collectionFrom<DistrictVO>(value)) page->carInfoPickList->setDataProvider(series);
}

void DriveAppointmentIndexScreenMediator::setDealers(const Value& value) {
  // No dealers for the chosen district and series: none to choose, not the former ones.
  if (auto page = view()) page->dealerPickList->setDataProvider(booking::collectionFrom<GettrydealerVO>(value));
}

void DriveAppointmentIndexScreenMediator::onProvinceChange(display::Event&) {
  auto page = view();
  // A change that leaves no province chosen, as when the list is emptied, asks for nothing.
  if (!page || !booking::chosen(*page->provincePicklist)) return;
  // Emptying comes before the request; the other way round it could wipe an answer that had
  // already filled the city picker.
  booking::empty({page->cityPicklist.get(), page->districtPicklist.get(), page->dealerPickList.get()});
  askForDistricts(2, booking::chosenId(*page->provincePicklist));
}

void DriveAppointmentIndexScreenMediator::onCityChange(display::Event&) {
  auto page = view();
  if (!page || !booking::chosen(*page->cityPicklist)) return;
  // Only what lies below the city is emptied; the province and the car side keep their choices.
  booking::empty({page->districtPicklist.get(), page->dealerPickList.get()});
  askForDistricts(3, booking::chosenId(*page->cityPicklist));
}

void DriveAppointmentIndexScreenMediator::onBrandChange(display::Event&) {
  auto page = view();
  if (!page || !booking::chosen(*page->brandPickList)) return;
  // Dealers depend on the car as well as the place, so a new brand drops them although the place
  // stays chosen.
  booking::empty({page->carInfoPickList.get(), page->dealerPickList.get()});
  dispatch(std::make_shared<GeneralEvent>(GeneralEvent::SERIES_EVENT,
                                          Value::object({{"brandid", booking::chosenId(*page->brandPickList)}})));
}

// Shared by the district and series pickers, so whichever side is completed last sends the lookup.
// With a district chosen but no series yet, the loop returns early; the later series change runs
// this again and passes. The brand is not tested, as the series is chosen beneath it.
void DriveAppointmentIndexScreenMediator::onDealerParentChange(display::Event&) {
  auto page = view();
  if (!page) return;
  // The dealers were those of the former district or series.
  booking::empty({page->dealerPickList.get()});
  for (const auto* picker : {page->carInfoPickList.get(), page->provincePicklist.get(), page->cityPicklist.get(),
                             page->districtPicklist.get()})
    if (!booking::chosen(*picker)) return;
  // Written as a negated comparison so that an id that converts to NaN is refused along with 0 and
  // negative ones; a test for <= 0 would let NaN through.
  if (!(booking::chosenId(*page->provincePicklist).toNumber() > 0)) return;
  dispatch(std::make_shared<GeneralEvent>(GeneralEvent::GETTRYDEALER_EVENT, page->gettrydealerObj()));
}

void DriveAppointmentIndexScreenMediator::onSubmit(display::Event&) {
  // The lambda may capture `this` bare because submit calls it before returning, or not at all
  // when the form is missing, already sending or fails its check. What outlives this call holds
  // the form weakly instead.
  booking::submit(view(), [this](Value request) {
    dispatch(std::make_shared<BespeakEvent>(BespeakEvent::CAR_DRIVE_SERVICE, std::move(request)));
  });
}

void DriveAppointmentIndexScreenMediator::listen(bool on) {
  if (on == listening_) return;
  auto page = view();
  if (!page) return;
  using Self = DriveAppointmentIndexScreenMediator;
  // One table serves both adding and removing, so a picker entered here is also released in
  // destroy with the same handler.
  const struct {
    MyPickerList* picker;
    void (Self::*handler)(display::Event&);
  } pickers[] = {{page->provincePicklist.get(), &Self::onProvinceChange},
                 {page->cityPicklist.get(), &Self::onCityChange},
                 {page->brandPickList.get(), &Self::onBrandChange},
                 {page->districtPicklist.get(), &Self::onDealerParentChange},
                 {page->carInfoPickList.get(), &Self::onDealerParentChange}};
  for (const auto& p : pickers) p.picker->listen(on, display::Event::CHANGE, this, p.handler);
  page->sbmitbtn->listen(on, display::Event::TRIGGERED, this, &Self::onSubmit);
  listening_ = on;
}

void DriveAppointmentIndexScreenMediator::destroy() {
  // Handlers are removed before the base class tears down, since listen reaches the controls
  // through viewComponent().
  listen(false);
  BaseMediator::destroy();
}

}  // namespace app
