/*
 * Connects the car hub to the stored car list and car figures. Init binds both, listens to the
 * picker and requests the list; a picked car is written to the app locator, its figures are
 * requested, and its picture is loaded if its record names one. Pictures arrive through callbacks
 * that hold the hub weakly, so a load still under way does not keep the hub alive.
 */
#include "app/module/app/mediator/icar/LoveCarScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/CarEvent.h"
#include "app/expand/MyPickerList.h"
#include "app/expand/VoCollection.h"
#include "app/model/CarSimpleVO.h"
#include "app/model/GameData.h"
#include "app/model/app/CarInfoVO.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/icar/LoveCarScreen.h"
#include "app/themes/ResoucesManager.h"
#include "platform/base/Lifetime.h"

namespace app {

namespace display = platform::display;

LoveCarScreenMediator::~LoveCarScreenMediator() = default;

std::shared_ptr<LoveCarScreen> LoveCarScreenMediator::view() const {
  return std::dynamic_pointer_cast<LoveCarScreen>(viewComponent());
}

void LoveCarScreenMediator::init(display::Event&) {
  auto hub = view();
  if (!hub) return;
  const auto& store = Data::getInstance().gameData;
  // No list in the store: none has come for this member yet, or the member before has
  // left; the hub shows nothing of an earlier member's cars.
  if (!store->carList()) hub->reset();
  bindSetter([this](const Value& v) { setCarList(v); }, store, "carList");
  bindSetter([this](const Value& v) { setCarInfo(v); }, store, "carInfo");

  // Init runs at each arrival, so the listener of the previous one is taken off first; otherwise
  // one pick could be handled twice.
  stopListening();
  if (const auto& picker = hub->carPickerList()) {
    picker->addEventListener(display::Event::CHANGE, this, &LoveCarScreenMediator::onPickerChange);
    // Remembering the picker itself lets stopListening reach the one that was listened to without
    // asking the hub, and the weak pointer does not prolong its life.
    picker_ = picker;
  }

  // The member without a car sees the hub's own picture; the weak guard drops a call after the hub is gone.
  std::weak_ptr<LoveCarScreen> weakHub = hub;
  const Value back = Value::function([weakHub](std::span<const Value>) {
    // The hub is tested twice: here to spare a needless load, and again inside the callback
    // because the hub may go while the picture loads.
    if (weakHub.lock())
      ResoucesManager::getInstance().setData(
          [weakHub](const std::shared_ptr<display::Texture>& texture) {
            if (auto h = weakHub.lock()) h->setTitleImgData(texture);
          },
          kNoCarPicture);
    return Value();
  });
  dispatch(std::make_shared<CarEvent>(CarEvent::LISTS_EVENT, Value::object({{"back", back}})));
}

void LoveCarScreenMediator::destroy() {
  stopListening();
  BaseMediator::destroy();
}

void LoveCarScreenMediator::stopListening() {
  if (auto picker = picker_.lock())
    picker->removeEventListener(display::Event::CHANGE, this, &LoveCarScreenMediator::onPickerChange);
  // Forgetting the picker makes a second call harmless, so init and destroy can both call this
  // freely.
  picker_.reset();
}

void LoveCarScreenMediator::setCarList(const Value& value) {
  auto hub = view();
  if (!hub || !hub->carPickerList()) return;
  auto cars = TypedList<CarSimpleVO>::from(value);
  // A missing or empty list clears the picker, so cars of an earlier list cannot be picked.
  hub->carPickerList()->setDataProvider(cars && !cars->empty() ? collectionOf(cars) : nullptr);
}

void LoveCarScreenMediator::setCarInfo(const Value& value) {
  // The result of the conversion is passed on unchecked, null included, so the hub has to accept
  // null figures.
  if (auto hub = view()) hub->setCarInfo(value.as<CarInfoVO>());
}

void LoveCarScreenMediator::onPickerChange(display::Event&) {
  auto hub = view();
  if (!hub || !hub->carPickerList()) return;
  auto car = hub->carPickerList()->selectedItem().as<CarSimpleVO>();
  // A change without a selected car, as after the list was cleared, keeps the locator's car and
  // requests nothing.
  if (!car) return;
  auto& locator = AppModelLocator::getInstance();
  // The id is stored before the request goes out, so code that reads the locator while handling
  // the event already finds the new car.
  locator.carid = car->carid;
  dispatch(std::make_shared<CarEvent>(CarEvent::CAR_INFO_EVENT, Value::object({{"carid", Value(car->carid)}})));
  const auto record = locator.carOf(car->carid);
  const std::string picture = record ? record->bgpic.value_or("") : std::string();
  // A car without a record or with no picture ends here: its figures are still requested, but the
  // title picture stays as it was.
  if (picture.empty()) return;
  std::weak_ptr<LoveCarScreen> weakHub = hub;
  ResoucesManager::getInstance().setData(
      [weakHub](const std::shared_ptr<display::Texture>& texture) {
        if (auto h = weakHub.lock()) h->setTitleImgData(texture);
      },
      picture);
}

}  // namespace app
