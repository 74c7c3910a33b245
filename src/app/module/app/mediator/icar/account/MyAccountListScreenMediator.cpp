/*
 * Turns the fee overview in the data store into one tile per cost category. Requests carry a car
 * id, sent at arrival and again on each pick in the shared car picker; the totals come back
 * through the carFee binding and setFee, which rebuilds the whole tile list.
 */
#include "app/module/app/mediator/icar/account/MyAccountListScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/CarEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/MyPickerList.h"
#include "app/model/CarSimpleVO.h"
#include "app/model/GameData.h"
#include "app/model/app/FeeSimpleVO.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/icar/account/AccountListScreen.h"
#include "app/module/app/screen/icar/account/CostCategory.h"
#include "platform/controls/ListCollection.h"

namespace app {

namespace display = platform::display;

MyAccountListScreenMediator::~MyAccountListScreenMediator() = default;

void MyAccountListScreenMediator::init(display::Event&) {
  bindSetter([this](const Value& value) { setFee(value); }, Data::getInstance().gameData, "carFee");
  const int carid = AppModelLocator::getInstance().carid;
  // Id 0 means no current car here: nothing is asked until a car is picked, though the binding is
  // already in place.
  if (carid != 0) askFee(carid);
  if (auto picker = AppModelLocator::getInstance().myCarPlickList.lock()) {
    picker->addEventListener(display::Event::CHANGE, this, &MyAccountListScreenMediator::onCarChange);
    // Remembered so that destroy removes the handler from this very picker, even if the locator
    // has switched to another.
    picker_ = picker;
  }
}

void MyAccountListScreenMediator::askFee(int carid) {
  dispatch(std::make_shared<CarEvent>(CarEvent::FEE_EVENT, Value::object({{"carid", carid}})));
}

void MyAccountListScreenMediator::onCarChange(display::Event&) {
  auto picker = AppModelLocator::getInstance().myCarPlickList.lock();
  auto car = picker ? picker->selectedItem().as<CarSimpleVO>() : nullptr;
  if (car) askFee(car->carid);
}

void MyAccountListScreenMediator::setFee(const Value& value) {
  auto screen = std::dynamic_pointer_cast<AccountListScreen>(viewComponent());
  auto fee = value.as<FeeSimpleVO>();
  if (!screen || !screen->list() || !fee) return;
  // As a generic value the overview can be read by field name: each category names its total
  // field. If that field holds 120, the tile gets the category's code as type and 120 as value.
  // Tiles follow the order of CostCategory::all().
  const Value totals = fee->toValue();
  platform::runtime::ValueList tiles;
  for (const auto& category : CostCategory::all())
    tiles.push_back(Value::object({{"type", std::string(category.code)}, {"value", totals.get(category.total).toNumber()}}));
  screen->list()->setDataProvider(std::make_shared<platform::controls::ListCollection>(std::move(tiles)));
}

void MyAccountListScreenMediator::destroy() {
  if (auto picker = picker_.lock())
    picker->removeEventListener(display::Event::CHANGE, this, &MyAccountListScreenMediator::onCarChange);
  picker_.reset();
  BaseMediator::destroy();
}

}  // namespace app
