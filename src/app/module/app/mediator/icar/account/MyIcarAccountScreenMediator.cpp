#include "app/module/app/mediator/icar/account/MyIcarAccountScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/CarEvent.h"
#include "app/expand/MyPickerList.h"
#include "app/expand/VoCollection.h"
#include "app/model/CarSimpleVO.h"
#include "app/model/GameData.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/icar/account/MyIcarAccountScreen.h"
#include "app/themes/ResoucesManager.h"
#include "app/utils/TypedList.h"
#include "platform/controls/ListCollection.h"

namespace app {

namespace display = platform::display;

namespace {

// The position of the car `carid` among the picker's entries, or -1.
int indexOfCar(const MyPickerList& picker, std::int32_t carid) {
  const auto& list = picker.dataProvider();
  if (!list || carid == 0) return -1;
  for (int i = 0; i < list->length(); ++i)
    if (auto car = list->getItemAt(i).as<CarSimpleVO>(); car && car->carid == carid) return i;
  return -1;
}

void loadTitlePicture(const std::shared_ptr<MyIcarAccountScreen>& frame, const std::string& path) {
  std::weak_ptr<MyIcarAccountScreen> weakFrame = frame;
  ResoucesManager::getInstance().setData(
      [weakFrame](const std::shared_ptr<display::Texture>& texture) {
        if (auto f = weakFrame.lock()) f->setTitleImgData(texture);
      },
      path);
}

}  // namespace

MyIcarAccountScreenMediator::~MyIcarAccountScreenMediator() = default;

std::shared_ptr<MyIcarAccountScreen> MyIcarAccountScreenMediator::view() const {
  return std::dynamic_pointer_cast<MyIcarAccountScreen>(viewComponent());
}

void MyIcarAccountScreenMediator::init(display::Event&) {
  auto frame = view();
  if (!frame || !frame->carPickerList()) return;
  const auto& picker = frame->carPickerList();
  // The hub made its own picker the shared one when it was built; from here on the tabs
  // listen to the book's.
  AppModelLocator::getInstance().myCarPlickList = picker;
  stopListening();
  picker->addEventListener(display::Event::CHANGE, this, &MyIcarAccountScreenMediator::onPickerChange);
  picker_ = picker;
  // The hub may have picked another car since the last visit.
  agree(*picker);
  bindSetter([this](const Value& v) { setCarList(v); }, Data::getInstance().gameData, "carList");

  std::weak_ptr<MyIcarAccountScreen> weakFrame = frame;
  const Value back = Value::function([weakFrame](std::span<const Value>) {
    if (auto f = weakFrame.lock()) loadTitlePicture(f, kNoCarPicture);
    return Value();
  });
  dispatch(std::make_shared<CarEvent>(CarEvent::LISTS_EVENT, Value::object({{"back", back}})));
}

void MyIcarAccountScreenMediator::destroy() {
  stopListening();
  BaseMediator::destroy();
}

void MyIcarAccountScreenMediator::stopListening() {
  if (auto picker = picker_.lock())
    picker->removeEventListener(display::Event::CHANGE, this, &MyIcarAccountScreenMediator::onPickerChange);
  picker_.reset();
}

void MyIcarAccountScreenMediator::setCarList(const Value& value) {
  auto frame = view();
  if (!frame || !frame->carPickerList()) return;
  auto& picker = *frame->carPickerList();
  auto cars = TypedList<CarSimpleVO>::from(value);
  if (!cars || cars->empty()) {
    picker.setDataProvider(nullptr);
    return;
  }
  const auto collection = collectionOf(cars);
  int current = -1;
  for (int i = 0; i < int(cars->size()); ++i)
    if ((*cars)[std::size_t(i)] && (*cars)[std::size_t(i)]->carid == AppModelLocator::getInstance().carid) current = i;
  // A first fill selects the current car when the list holds it, else the first car.
  if (current > 0)
    picker.setDataProvider(collection, current);
  else
    picker.setDataProvider(collection);
  agree(picker);
}

void MyIcarAccountScreenMediator::agree(MyPickerList& picker) {
  auto& locator = AppModelLocator::getInstance();
  const int current = indexOfCar(picker, locator.carid);
  if (current >= 0 && current != picker.selectedIndex()) {
    picker.setSelectedIndex(current);  // announced: a pick of the current car
    return;
  }
  auto shown = picker.selectedItem().as<CarSimpleVO>();
  // The picker kept a car that is not the current one: it becomes current, as a pick does.
  if (shown && shown->carid != locator.carid) picker.dispatchEventWith(display::Event::CHANGE);
}

void MyIcarAccountScreenMediator::onPickerChange(display::Event&) {
  auto frame = view();
  if (!frame || !frame->carPickerList()) return;
  auto car = frame->carPickerList()->selectedItem().as<CarSimpleVO>();
  if (!car) return;
  auto& locator = AppModelLocator::getInstance();
  locator.carid = car->carid;
  const auto record = locator.carOf(car->carid);
  const std::string picture = record ? record->bgpic.value_or("") : std::string();
  if (!picture.empty()) loadTitlePicture(frame, picture);
}

}  // namespace app
