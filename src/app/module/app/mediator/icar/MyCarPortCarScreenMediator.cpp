/*
 * Shows the member's stored cars as a list and turns a tap on a row into a request that carries
 * that car's id. Init binds setCarList to the store and asks for the list; the tap listener is
 * added only once there are rows, and destroy removes it.
 */
#include "app/module/app/mediator/icar/MyCarPortCarScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/CarEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/CarSimpleVO.h"
#include "app/model/GameData.h"
#include "app/module/app/screen/icar/MyCarPortCarScreen.h"
#include "app/utils/MvcEventDispatcher.h"
#include "app/utils/TypedList.h"
#include "platform/base/Event.h"

namespace app {

MyCarPortCarScreenMediator::~MyCarPortCarScreenMediator() = default;

std::shared_ptr<MyCarPortCarScreen> MyCarPortCarScreenMediator::view() const {
  return std::dynamic_pointer_cast<MyCarPortCarScreen>(viewComponent());
}

void MyCarPortCarScreenMediator::init(platform::display::Event&) {
  bindSetter([this](const Value& value) { setCarList(value); }, Data::getInstance().gameData, "carList");
  dispatch(std::make_shared<CarEvent>(CarEvent::LISTS_EVENT, Value::object()));
}

void MyCarPortCarScreenMediator::setCarList(const Value& value) {
  auto page = view();
  if (!page || !page->list()) return;
  auto cars = TypedList<CarSimpleVO>::from(value);
  if (!cars || cars->empty()) {
    // With no cars the rows are removed but a listener already added stays; the selection test in
    // onListChange covers changes that come without a car.
    page->list()->setDataProvider(nullptr);
    return;
  }
  // The first rows are set before listening starts, so that fill raises no handler here. Later
  // fills find the listener in place and rely on the selection test.
  page->list()->setDataProvider(collectionOf(cars));
  listenToList(true);
}

void MyCarPortCarScreenMediator::onListChange(platform::display::Event&) {
  auto page = view();
  if (!page || !page->list()) return;
  // New rows clear the selection; only a row left selected is a tap on a car.
  auto car = page->list()->selectedItem().as<CarSimpleVO>();
  if (!car) return;
  MvcEventDispatcher::dispatch(std::make_shared<CarEvent>(CarEvent::SET_EVENT, Value::object({{"carid", car->carid}})));
}

void MyCarPortCarScreenMediator::listenToList(bool on) {
  // Each new list calls this again, and the flag lets only the first call add the handler; without
  // it a tap could send the request several times.
  if (on == listening_) return;
  auto page = view();
  if (!page || !page->list()) return;
  if (on)
    page->list()->addEventListener(platform::display::Event::CHANGE, this, &MyCarPortCarScreenMediator::onListChange);
  else
    page->list()->removeEventListener(platform::display::Event::CHANGE, this,
                                      &MyCarPortCarScreenMediator::onListChange);
  listening_ = on;
}

void MyCarPortCarScreenMediator::destroy() {
  // The handler is removed first, while the list can still be reached through the view.
  listenToList(false);
  BaseMediator::destroy();
}

}  // namespace app
