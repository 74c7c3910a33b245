/*
 * Feeds the service history page from the data store and turns its selections into requests. Data
 * arrives through the setters bound in init: one fills the car picker, the other the order list.
 * Requests go out as CarEvents and nothing here waits for a result; orders show when
 * carServiceVector next reaches setOrders. Two flags record which change handlers are attached, so
 * that attaching twice does nothing and destroy takes off just what was added.
 */
#include "app/module/app/mediator/icar/MyIcarServiceScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/CarEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/MyPickerList.h"
#include "app/expand/VoCollection.h"
#include "app/model/CarSimpleVO.h"
#include "app/model/GameData.h"
#include "app/model/app/CarServiceVO.h"
#include "app/model/general/GeneralTypeSimpleVO.h"
#include "app/model/general/KStaticVO.h"
#include "app/module/app/screen/icar/MyIcarServiceScreen.h"
#include "app/module/app/view/icar/CarServiceInforPanel.h"
#include "app/utils/TypedList.h"
#include "platform/base/Event.h"

namespace app {

namespace display = platform::display;

MyIcarServiceScreenMediator::~MyIcarServiceScreenMediator() = default;

std::shared_ptr<MyIcarServiceScreen> MyIcarServiceScreenMediator::view() const {
  return std::dynamic_pointer_cast<MyIcarServiceScreen>(viewComponent());
}

void MyIcarServiceScreenMediator::init(display::Event&) {
  if (!view() || !view()->carPickerList()) return;
  const auto& store = Data::getInstance().gameData;
  bindSetter([this](const Value& value) { setCars(value); }, store, "carList");
  dispatch(std::make_shared<CarEvent>(CarEvent::LISTS_EVENT));
  // Before the pickers are listened to, so that filling them asks for nothing.
  fillPeriods();
  bindSetter([this](const Value& value) { setOrders(value); }, store, "carServiceVector");
  listenToPickers(true);
}

void MyIcarServiceScreenMediator::fillPeriods() {
  auto periods = makeVoList<GeneralTypeSimpleVO>();
  auto all = std::make_shared<GeneralTypeSimpleVO>();
  // Key 0 goes out as datezone 0, the same value onPickerChange sends when no period is selected.
  all->key = 0;
  all->name = kAllRecords;
  periods->push_back(all);
  // A copy of the shared table's entries: the table itself stays as it is.
  if (const auto tables = Data::getInstance().gameData->kStaticVO(); tables && tables->datezonearr)
    for (const auto& period : *tables->datezonearr)
      if (period) periods->push_back(period);
  view()->serviceTimeList()->setDataProvider(collectionOf(periods));
}

void MyIcarServiceScreenMediator::setCars(const Value& value) {
  auto page = view();
  if (!page) return;
  auto cars = TypedList<CarSimpleVO>::from(value);
  page->carPickerList()->setDataProvider(cars && !cars->empty() ? collectionOf(cars) : nullptr);
}

void MyIcarServiceScreenMediator::setOrders(const Value& value) {
  auto page = view();
  // Unlike in setCars, a null value leaves the shown orders alone; an empty list goes through and
  // replaces them.
  if (!page || value.isNullish()) return;
  auto orders = TypedList<CarServiceVO>::from(value);
  if (!orders) return;
  page->orderList()->setDataProvider(collectionOf(orders));
  // The list gets its handler with the first non-empty arrival; later arrivals find the flag set
  // and add no second one.
  if (!orders->empty()) listenToList(true);
  page->fitList();
}

void MyIcarServiceScreenMediator::onPickerChange(display::Event& e) {
  auto page = view();
  if (!page) return;
  auto* picker = dynamic_cast<MyPickerList*>(e.currentTarget());
  // The picker that changed must hold a selection, so a cleared one asks for nothing. The other
  // may be empty and then counts as 0: car 12 with no period sends carid 12, datezone 0.
  if (!picker || picker->selectedItem().isNullish()) return;
  auto car = page->carPickerList()->selectedItem().as<CarSimpleVO>();
  auto period = page->serviceTimeList()->selectedItem().as<GeneralTypeSimpleVO>();
  dispatch(std::make_shared<CarEvent>(CarEvent::CAR_SERVICE_EVENT,
                                      Value::object({{"carid", car ? car->carid : 0},
                                                     {"datezone", period ? period->key : 0}})));
}

void MyIcarServiceScreenMediator::onListChange(display::Event&) {
  auto page = view();
  if (!page) return;
  const Value order = page->orderList()->selectedItem();
  // A change that leaves no order selected opens no panel.
  if (!order.as<CarServiceVO>()) return;
  CarServiceInforPanel::show("", kPanelTitle, 0, "", "", std::nullopt, nullptr, nullptr, "center", order);
}

void MyIcarServiceScreenMediator::listenToPickers(bool on) {
  if (on == pickersListened_) return;
  auto page = view();
  // Without a page nothing is attached or removed, so the flag keeps its value.
  if (!page) return;
  for (auto* picker : {page->carPickerList().get(), page->serviceTimeList().get()}) {
    picker->listen(on, display::Event::CHANGE, this, &MyIcarServiceScreenMediator::onPickerChange);
  }
  pickersListened_ = on;
}

void MyIcarServiceScreenMediator::listenToList(bool on) {
  if (on == listListened_) return;
  auto page = view();
  if (!page) return;
  page->orderList()->listen(on, display::Event::CHANGE, this, &MyIcarServiceScreenMediator::onListChange);
  listListened_ = on;
}

void MyIcarServiceScreenMediator::destroy() {
  // Both calls reach the page through view(), so they run before the base class's destroy.
  listenToPickers(false);
  listenToList(false);
  BaseMediator::destroy();
}

}  // namespace app
