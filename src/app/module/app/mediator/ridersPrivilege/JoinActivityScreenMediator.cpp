/*
 * Drives the join form: values arriving in GameData pass through the setters into the pickers, and
 * each choice made in a picker sends the event that asks for the next list. Setters and change
 * handlers meet only through the store and GeneralModelLocator's districtObj, which records the
 * district level last asked for. init has to set that object and firstModels_ before the lookups
 * start, because setDistricts and setModels decide by them. The form is held weakly throughout, so
 * an answer that comes after it has gone is dropped.
 */
#include "app/module/app/mediator/ridersPrivilege/JoinActivityScreenMediator.h"

#include <span>

#include "app/command/app/friendmeet/PDLApplyCommand.h"
#include "app/core/Data.h"
#include "app/event/CarEvent.h"
#include "app/event/FriendMeetEvent.h"
#include "app/event/GeneralEvent.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/MyPickerList.h"
#include "app/expand/VoCollection.h"
#include "app/model/CarSimpleVO.h"
#include "app/model/GameData.h"
#include "app/model/RoleVO.h"
#include "app/model/general/DistrictVO.h"
#include "app/model/general/GettrydealerVO.h"
#include "app/model/general/ModelVO.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/ridersPrivilege/JoinActivityScreen.h"
#include "app/module/app/screen/ridersPrivilege/RiderPrivilegeJoinScreen.h"
#include "app/module/app/screen/ridersPrivilege/RidersPrivilegeTabScreen.h"
#include "app/module/app/view/bespeak/BookingForm.h"
#include "app/module/general/GeneralModelLocator.h"
#include "app/net/Service.h"
#include "app/utils/TypedList.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"

namespace app {

namespace display = platform::display;
using platform::runtime::Value;

namespace {

// Gives null both for a value that is no list of T and for an empty list. The brand, series,
// model, district and car setters take null as "keep what is shown", while setDealers passes it on
// to clear its picker.
template <class T>
std::shared_ptr<platform::controls::ListCollection> collectionFrom(const Value& value) {
  auto list = TypedList<T>::from(value);
  return list && !list->empty() ? collectionOf(list) : nullptr;
}

}  // namespace

JoinActivityScreenMediator::~JoinActivityScreenMediator() = default;

std::shared_ptr<JoinActivityScreen> JoinActivityScreenMediator::view() const {
  return std::dynamic_pointer_cast<JoinActivityScreen>(viewComponent());
}

void JoinActivityScreenMediator::init(display::Event&) {
  auto form = view();
  if (!form) return;
  // Works on view_, the form hooked by an earlier init, so it has to run before view_ is replaced.
  listen(false);
  view_ = form;
  dispatch(std::make_shared<GeneralEvent>(GeneralEvent::PDLJOIN_EVENT));

  const auto& store = Data::getInstance().gameData;
  // The setters below capture this weak pointer, so a binding does not keep the form alive.
  const std::weak_ptr<JoinActivityScreen> weak = form;
  auto textOf = [](const Value& value) { return value.isString() ? value.toString() : std::string(); };
  // A value that is no string leaves the text already shown as it is.
  bindSetter(
      [weak, textOf](const Value& value) {
        if (auto f = weak.lock(); f && value.isString()) {
          f->introText->setText(textOf(value));
          f->invalidate();
        }
      },
      store, "applyintro");
  bindSetter(
      [weak, textOf](const Value& value) {
        if (auto f = weak.lock(); f && value.isString()) {
          f->statementText->setText(textOf(value));
          f->invalidate();
        }
      },
      store, "applysm");
  // Set again on each init, so that the first usable model list of every visit starts the district
  // lookup in setModels.
  firstModels_ = true;
  // A member logging in while the form is shown fills and locks the owner's rows.
  bindSetter(
      [weak](const Value& value) {
        if (auto f = weak.lock(); f && !value.isNullish()) f->init();
      },
      store, "roleVO");
  bindSetter([this](const Value& value) { setBrands(value); }, store, "brandsVector");
  bindSetter([this](const Value& value) { setSeries(value); }, store, "seriesVector");
  bindSetter([this](const Value& value) { setModels(value); }, store, "modelsVector");
  bindSetter([this](const Value& value) { setDistricts(value); }, store, "districtVector");
  bindSetter([this](const Value& value) { setDealers(value); }, store, "gettrydealerVector");
  bindSetter([this](const Value& value) { setCarData(value); }, store, "carList");

  // Has two readers: setModels sends it as the first district request, and setDistricts takes
  // level 1 from it to route the answer to the province picker.
  GeneralModelLocator::getInstance().districtObj = Value::object({{"level", 1}, {"upid", 0}});
  listen(true);
  form->init();
  if (!AppModelLocator::getInstance().hasCar())
    dispatch(std::make_shared<CarEvent>(CarEvent::LISTS_EVENT, Value::object()));
  else
    dispatch(std::make_shared<GeneralEvent>(GeneralEvent::BRANDS_EVENT));
  // Shows cars that are already in the store; with none there, setCarData returns before doing
  // anything.
  setCarData(store->getProperty("carList"));
  form->invalidate();
}

// Fills the car picker and, for a known member, moves the chain on: a member without a mobile
// number gets the mobile panel, one with a number has the brands asked for. Without a member only
// the picker is filled. A missing or empty car list changes nothing.
void JoinActivityScreenMediator::setCarData(const Value& value) {
  auto form = view();
  auto cars = collectionFrom<CarSimpleVO>(value);
  if (!form || !cars) return;
  const auto& member = Data::getInstance().gameData->roleVO();
  if (member && member->mobile.value_or("").empty())
    AppModelLocator::getInstance().showMobilePanel();
  else if (member)
    dispatch(std::make_shared<GeneralEvent>(GeneralEvent::BRANDS_EVENT));
  form->carPicker->setDataProvider(cars);
}

void JoinActivityScreenMediator::setBrands(const Value& value) {
  auto form = view();
  if (!form) return;
  if (auto brands = collectionFrom<DistrictVO>(value)) form->brandPicker->setDataProvider(brands);
}

void JoinActivityScreenMediator::setSeries(const Value& value) {
  auto form = view();
  if (!form) return;
  if (auto series = collectionFrom<DistrictVO>(value)) form->seriesPicker->setDataProvider(series);
}

// Runs for every model list, but only the first usable one after init also asks for the districts.
// Later lists, which follow a change of series, leave the chosen province and city alone.
void JoinActivityScreenMediator::setModels(const Value& value) {
  auto form = view();
  if (!form) return;
  auto models = collectionFrom<ModelVO>(value);
  if (!models) return;
  form->modelPicker->setDataProvider(models);
  if (!firstModels_) return;
  // The districts start once the chain has reached the models.
  firstModels_ = false;
  dispatch(std::make_shared<GeneralEvent>(GeneralEvent::DISTRICT_EVENT, GeneralModelLocator::getInstance().districtObj));
}

// One store property carries both provinces and cities, so the level of the last request decides
// where a list goes: 1 fills the provinces, 2 the cities. At level 3, set once a city is chosen,
// neither picker is touched.
void JoinActivityScreenMediator::setDistricts(const Value& value) {
  auto form = view();
  if (!form) return;
  auto districts = collectionFrom<DistrictVO>(value);
  if (!districts) return;
  switch (GeneralModelLocator::getInstance().districtObj.get("level").toInt32()) {
    case 1: form->provincePicker->setDataProvider(districts); break;
    case 2: form->cityPicker->setDataProvider(districts); break;
    default: break;
  }
}

void JoinActivityScreenMediator::setDealers(const Value& value) {
  // No dealer for the chosen city and series: none to choose, not the former ones.
  if (auto form = view()) form->dealerPicker->setDataProvider(collectionFrom<GettrydealerVO>(value));
}

// A change that leaves no brand chosen returns before anything is emptied or asked for. Otherwise
// the dependent pickers are emptied ahead of the dispatch, so that an answer arriving at once is
// not wiped again. A chosen id of 7, for instance, goes out as brandid 7.
void JoinActivityScreenMediator::onBrandChange(display::Event&) {
  auto form = view();
  if (!form || !booking::chosen(*form->brandPicker)) return;
  booking::empty({form->seriesPicker.get(), form->modelPicker.get(), form->dealerPicker.get()});
  dispatch(std::make_shared<GeneralEvent>(GeneralEvent::SERIES_EVENT,
                                          Value::object({{"brandid", booking::chosenId(*form->brandPicker)}})));
}

void JoinActivityScreenMediator::onSeriesChange(display::Event&) {
  auto form = view();
  if (!form || !booking::chosen(*form->seriesPicker)) return;
  // The brand stays, since only the models and dealers hang on the series.
  booking::empty({form->modelPicker.get(), form->dealerPicker.get()});
  dispatch(std::make_shared<GeneralEvent>(GeneralEvent::CAR_MODELS_EVENT,
                                          Value::object({{"setsid", booking::chosenId(*form->seriesPicker)}})));
  // The dealers were those of the former series: a chosen city has them asked for anew.
  if (booking::chosen(*form->cityPicker)) askForDealers();
}

void JoinActivityScreenMediator::onProvinceChange(display::Event&) {
  auto form = view();
  if (!form || !booking::chosen(*form->provincePicker)) return;
  booking::empty({form->cityPicker.get(), form->dealerPicker.get()});
  auto& locator = GeneralModelLocator::getInstance();
  // Has to be stored before the dispatch, because setDistricts reads the level when the answer
  // comes. With a province of id 12 the object is level 2, upid 12, and the resulting list goes to
  // the city picker.
  locator.districtObj = Value::object({{"level", 2}, {"upid", booking::chosenId(*form->provincePicker)}});
  dispatch(std::make_shared<GeneralEvent>(GeneralEvent::DISTRICT_EVENT, locator.districtObj));
}

void JoinActivityScreenMediator::onCityChange(display::Event&) {
  auto form = view();
  if (!form || !booking::chosen(*form->cityPicker)) return;
  // No district event is sent for level 3. Storing it still has an effect: a district list that
  // arrives from now on no longer replaces the provinces or cities.
  GeneralModelLocator::getInstance().districtObj =
      Value::object({{"level", 3}, {"upid", booking::chosenId(*form->cityPicker)}});
  askForDealers();
}

// Shared by the city and series handlers, as either choice makes the shown dealers outdated. The
// picker is emptied first, so the former dealers cannot be chosen while the new ones are on their
// way.
void JoinActivityScreenMediator::askForDealers() {
  auto form = view();
  if (!form) return;
  booking::empty({form->dealerPicker.get()});
  dispatch(std::make_shared<GeneralEvent>(GeneralEvent::GETTRYDEALER_EVENT, form->gettrydealerObj()));
}

// The conditions are tested from left to right, so the form's check() runs only when there is a
// form and no application is pending.
void JoinActivityScreenMediator::onSubmit(display::Event&) {
  auto form = view();
  // One recommendation at a time: a tap while one is on its way sends nothing.
  if (!form || Service::getInstance(PDLApplyCommand::ACTION).isPending() || !form->check()) return;
  // The form, not this mediator, hears the result: the member may leave the tab before it.
  const std::weak_ptr<JoinActivityScreen> weak = form;
  Value request = form->requestObj();
  // Captures only the weak form, so it can still run after this mediator is gone. It does nothing
  // without a form or an argument. Scrolling up and showing the result are tested separately, so
  // one still happens when the other's screen is not found. The first argument is handed to the
  // result page as its data.
  request.set("back", Value::function([weak](std::span<const Value> args) {
                auto f = weak.lock();
                if (!f || args.empty()) return Value();
                if (auto* campaign = RidersPrivilegeTabScreen::of(*f)) campaign->scrollToTop();
                if (auto* join = RiderPrivilegeJoinScreen::of(*f))
                  join->navigator->showScreenWithData(RiderPrivilegeJoinScreen::RESULT, args[0]);
                return Value();
              }));
  dispatch(std::make_shared<FriendMeetEvent>(FriendMeetEvent::APPLY_EVENT, request));
}

// Hooks the current view but unhooks the one remembered in view_, so the listeners come off the
// form that received them even if viewComponent() has changed since. A call that would not change
// the state returns early, which keeps a handler from being registered twice.
void JoinActivityScreenMediator::listen(bool on) {
  auto form = on ? view() : view_.lock();
  if (on == listening_ || !form) return;
  using Self = JoinActivityScreenMediator;
  // Lists the pickers whose choice starts a further lookup. The model, dealer and car pickers are
  // left out because nothing here is asked for when they change.
  const struct {
    MyPickerList* picker;
    void (Self::*handler)(display::Event&);
  } pickers[] = {{form->brandPicker.get(), &Self::onBrandChange},
                 {form->seriesPicker.get(), &Self::onSeriesChange},
                 {form->provincePicker.get(), &Self::onProvinceChange},
                 {form->cityPicker.get(), &Self::onCityChange}};
  for (const auto& p : pickers) p.picker->listen(on, display::Event::CHANGE, this, p.handler);
  form->submitBtn->listen(on, display::Event::TRIGGERED, this, &Self::onSubmit);
  listening_ = on;
}

void JoinActivityScreenMediator::destroy() {
  // The listeners were registered with this, so they have to come off before the mediator goes
  // away.
  listen(false);
  BaseMediator::destroy();
}

}  // namespace app
