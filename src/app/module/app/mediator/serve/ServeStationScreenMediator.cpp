/*
 * Fills four pickers from lists kept in the shared game data and turns each choice into the
 * request for the next list. Requests leave as GeneralEvents; the answers come back through the
 * setters bound in init(), not as return values. The first exchange is a chain: brands are asked
 * for at once, and the provinces only when a series list has come. Province, city and district
 * answers share one property, so GeneralModelLocator.districtObj records which level was asked for
 * and setDistricts() reads it to choose the picker.
 */
#include "app/module/app/mediator/serve/ServeStationScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/GeneralEvent.h"
#include "app/expand/MyPickerList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/general/DistrictVO.h"
#include "app/module/app/mediator/ServeStationModelLocator.h"
#include "app/module/app/screen/serve/ServeStationScreen.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/utils/TypedList.h"
#include "platform/base/Event.h"

namespace app {

namespace display = platform::display;

namespace {

// A list of DistrictVO from a stored value; null for a missing or empty one.
std::shared_ptr<platform::controls::ListCollection> districtsOf(const platform::runtime::Value& value) {
  auto list = TypedList<DistrictVO>::from(value);
  // Empty and missing lists both become null, and the setters skip null, so a picker keeps what it
  // holds until a list with entries comes.
  return list && !list->empty() ? collectionOf(list) : nullptr;
}

std::shared_ptr<DistrictVO> chosen(const MyPickerList& picker) { return picker.selectedItem().as<DistrictVO>(); }

}  // namespace

ServeStationScreenMediator::~ServeStationScreenMediator() = default;

std::shared_ptr<ServeStationScreen> ServeStationScreenMediator::view() const {
  return std::dynamic_pointer_cast<ServeStationScreen>(viewComponent());
}

void ServeStationScreenMediator::init(display::Event&) {
  auto page = view();
  // Without a page or its pickers nothing is bound, asked for or listened to.
  if (!page || !page->brandPickList()) return;
  page->showMode(ServeStationModelLocator::getInstance().isDealer);
  // Cleared on each show, so the first series list of this show asks for the provinces again.
  seriesArrived_ = false;
  const auto& store = Data::getInstance().gameData;
  bindSetter([this](const Value& v) { setBrands(v); }, store, "brandsVector");
  bindSetter([this](const Value& v) { setSeries(v); }, store, "seriesVector");
  bindSetter([this](const Value& v) { setDistricts(v); }, store, "districtVector");
  // Only prepared here: setSeries() sends it later. Level 1 is also what makes setDistricts() fill
  // the province picker.
  GeneralModelLocator::getInstance().districtObj = Value::object({{"level", 1}, {"upid", 0}});
  dispatch(std::make_shared<GeneralEvent>(GeneralEvent::BRANDS_EVENT));
  listen(true);
}

void ServeStationScreenMediator::setBrands(const Value& value) {
  auto page = view();
  if (auto list = districtsOf(value); page && list) page->brandPickList()->setDataProvider(list);
}

void ServeStationScreenMediator::setSeries(const Value& value) {
  auto page = view();
  auto list = districtsOf(value);
  if (!page || !list) return;
  page->carInfoPickList()->setDataProvider(list);
  // Later series lists follow a change of brand and have no bearing on the provinces, so they only
  // refill the series picker.
  if (seriesArrived_) return;
  // Set before the dispatch, so a series list that came in during it would not ask a second time.
  seriesArrived_ = true;
  dispatch(std::make_shared<GeneralEvent>(GeneralEvent::DISTRICT_EVENT,
                                          GeneralModelLocator::getInstance().districtObj.clone()));
}

void ServeStationScreenMediator::setDistricts(const Value& value) {
  auto page = view();
  auto list = districtsOf(value);
  if (!page || !list) return;
  // An answer goes by the level asked for last; the page shows no districts.
  const int level = GeneralModelLocator::getInstance().districtObj.get("level").toInt32();
  // Level 1 fills the provinces and level 2 the cities. After a city is chosen the level is 3, so
  // that answer touches neither picker.
  if (level == 1)
    page->provincePicklist()->setDataProvider(list);
  else if (level == 2)
    page->cityPicklist()->setDataProvider(list);
}

void ServeStationScreenMediator::onBrandChange(display::Event&) {
  auto page = view();
  if (!page) return;
  auto brand = chosen(*page->brandPickList());
  if (!brand) return;
  // Comes after the check for a chosen brand: a change that leaves nothing selected neither
  // empties the series nor sends a request.
  page->carInfoPickList()->setDataProvider(nullptr);
  dispatch(std::make_shared<GeneralEvent>(GeneralEvent::SERIES_EVENT, Value::object({{"brandid", brand->id}})));
}

void ServeStationScreenMediator::onSeriesChange(display::Event&) {
  auto page = view();
  if (!page) return;
  auto series = chosen(*page->carInfoPickList());
  if (!series) return;
  // The page shows no model: the answer only keeps the models of the lookups up to date.
  dispatch(std::make_shared<GeneralEvent>(GeneralEvent::CAR_MODELS_EVENT, Value::object({{"setsid", series->id}})));
}

void ServeStationScreenMediator::onProvinceChange(display::Event&) {
  auto page = view();
  if (!page) return;
  auto province = chosen(*page->provincePicklist());
  if (!province) return;
  page->cityPicklist()->setDataProvider(nullptr);
  // For a province with id 5 this stores and sends {"level": 2, "upid": 5}, and the answer lands
  // in the city picker.
  askDistricts(2, province->id);
}

void ServeStationScreenMediator::onCityChange(display::Event&) {
  auto page = view();
  if (!page) return;
  if (auto city = chosen(*page->cityPicklist())) askDistricts(3, city->id);
}

// Stores the request before sending it, because setDistricts() reads the stored level when the
// answer comes. The event carries a clone, so a change to its data leaves the stored request as it
// was.
void ServeStationScreenMediator::askDistricts(int level, const Value& upid) {
  auto& districtObj = GeneralModelLocator::getInstance().districtObj;
  districtObj = Value::object({{"level", level}, {"upid", upid}});
  dispatch(std::make_shared<GeneralEvent>(GeneralEvent::DISTRICT_EVENT, districtObj.clone()));
}

void ServeStationScreenMediator::listen(bool on) {
  // Makes repeated calls harmless: a second init() without a destroy() between them does not
  // attach the handlers again.
  if (on == listening_) return;
  auto page = view();
  if (!page) return;
  using Handler = void (ServeStationScreenMediator::*)(display::Event&);
  const std::pair<MyPickerList*, Handler> pickers[] = {
      {page->brandPickList().get(), &ServeStationScreenMediator::onBrandChange},
      {page->carInfoPickList().get(), &ServeStationScreenMediator::onSeriesChange},
      {page->provincePicklist().get(), &ServeStationScreenMediator::onProvinceChange},
      {page->cityPicklist().get(), &ServeStationScreenMediator::onCityChange}};
  for (const auto& [picker, handler] : pickers) {
    picker->listen(on, display::Event::CHANGE, this, handler);
  }
  // Reached only when the pickers were there, so the flag tells what was really attached or
  // detached.
  listening_ = on;
}

void ServeStationScreenMediator::destroy() {
  // Goes before the base class's part, because listen() needs view() to reach the pickers.
  listen(false);
  BaseMediator::destroy();
}

}  // namespace app
