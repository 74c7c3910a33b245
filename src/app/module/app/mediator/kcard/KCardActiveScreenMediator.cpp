/*
 * Connects the activation form to the stored car list and to the activation command. Cars flow
 * from the game data through setCars into the picker; a tap flows through onSubmit, which reads
 * the fields and dispatches one event. view_ remembers the form that holds the tap listener, so
 * stopListening can take it off on the next arrival or in destroy.
 */
#include "app/module/app/mediator/kcard/KCardActiveScreenMediator.h"

#include "app/command/app/kcard/KCardActiveCommand.h"
#include "app/core/Data.h"
#include "app/event/CarEvent.h"
#include "app/event/KCardEvent.h"
#include "app/expand/MyPickerList.h"
#include "app/expand/VoCollection.h"
#include "app/model/CarSimpleVO.h"
#include "app/model/GameData.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/kcard/KCardActivatingScreen.h"
#include "app/module/app/screen/kcard/KCardScreen.h"
#include "app/net/Service.h"
#include "app/utils/TypedList.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"

namespace app {

namespace display = platform::display;

KCardActiveScreenMediator::~KCardActiveScreenMediator() = default;

void KCardActiveScreenMediator::init(display::Event&) {
  auto screen = std::dynamic_pointer_cast<KCardActivatingScreen>(viewComponent());
  if (!screen) return;
  // Must come before view_ is overwritten, because view_ is the handle by which the listener of
  // the previous arrival is found.
  stopListening();
  view_ = screen;
  // The form is validated before its height is read for the tab area in the next step.
  screen->validate();
  if (auto card = AppModelLocator::getInstance().kCardScreen.lock()) card->setTabAreaHeight(screen->contentHeight());
  bindSetter([this](const Value& value) { setCars(value); }, Data::getInstance().gameData, "carList");
  dispatch(std::make_shared<CarEvent>(CarEvent::LISTS_EVENT, Value::object()));
  screen->submitBtn()->addEventListener(display::Event::TRIGGERED, this, &KCardActiveScreenMediator::onSubmit);
}

void KCardActiveScreenMediator::setCars(const Value& value) {
  auto screen = std::dynamic_pointer_cast<KCardActivatingScreen>(viewComponent());
  if (!screen) return;
  auto cars = TypedList<CarSimpleVO>::from(value);
  // A missing list and an empty one are treated alike: the picker gets no provider at all.
  screen->carPicker()->setDataProvider(cars && !cars->empty() ? collectionOf(cars) : nullptr);
}

void KCardActiveScreenMediator::onSubmit(display::Event&) {
  auto screen = std::dynamic_pointer_cast<KCardActivatingScreen>(viewComponent());
  if (!screen) return;
  // One activation at a time: a tap while one is on its way sends nothing.
  if (Service::getInstance(KCardActiveCommand::ACTION).isPending()) return;
  auto car = screen->carPicker()->selectedItem().as<CarSimpleVO>();
  if (!car) return;
  // Joins id and number with a dash: an integer carid of 12 with caridnum "A123" gives "12-A123",
  // and a car without a caridnum gives "12-".
  std::string mycar = std::to_string(car->carid);
  mycar += "-";
  mycar += car->caridnum.value_or("");
  dispatch(std::make_shared<KCardEvent>(KCardEvent::ACTIVE_EVENT,
                                        Value::object({{"num", Value(screen->numInput()->text())},
                                                       {"code", Value(screen->codeInput()->text())},
                                                       {"mycar", Value(mycar)}})));
}

void KCardActiveScreenMediator::stopListening() {
  // Goes through view_ rather than viewComponent(), since the listener sits on the form of the
  // last init; a form already gone needs no removal.
  if (auto screen = std::dynamic_pointer_cast<KCardActivatingScreen>(view_.lock()))
    screen->submitBtn()->removeEventListener(display::Event::TRIGGERED, this, &KCardActiveScreenMediator::onSubmit);
  view_.reset();
}

void KCardActiveScreenMediator::destroy() {
  // The button holds a listener on this object, so it is taken off before the base class tears
  // down.
  stopListening();
  BaseMediator::destroy();
}

}  // namespace app
