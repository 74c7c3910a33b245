/*
 * Keeps the statistics page on the report of the car chosen in the shared picker. A request
 * carries just a car id; the report comes back through the carReport binding and setReport. The
 * picker belongs to another screen, so it is held weakly and its handler comes off when the page
 * leaves the stage or the mediator is destroyed.
 */
#include "app/module/app/mediator/icar/account/MyAccountAllScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/CarEvent.h"
#include "app/expand/MyPickerList.h"
#include "app/model/CarSimpleVO.h"
#include "app/model/GameData.h"
#include "app/model/app/ReportVO.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/icar/account/MyAccountAllScreen.h"

namespace app {

namespace display = platform::display;

MyAccountAllScreenMediator::~MyAccountAllScreenMediator() = default;

void MyAccountAllScreenMediator::init(display::Event&) {
  auto& locator = AppModelLocator::getInstance();
  // Drops the handler of an earlier arrival first, so that a repeated init does not leave one on a
  // picker that has since been replaced.
  stopListening();
  if (auto picker = locator.myCarPlickList.lock()) {
    picker->addEventListener(display::Event::CHANGE, this, &MyAccountAllScreenMediator::onPickerChange);
    picker_ = picker;
  }
  // A kept tab keeps its mediator while the book is away: it hears no pick meanwhile.
  if (auto view = viewComponent())
    view->addEventListener(display::Event::REMOVED_FROM_STAGE, this, &MyAccountAllScreenMediator::onLeft);
  bindSetter([this](const Value& v) { setReport(v); }, Data::getInstance().gameData, "carReport");
  request(locator.carid);
}

void MyAccountAllScreenMediator::request(std::int32_t carid) {
  dispatch(std::make_shared<CarEvent>(CarEvent::REPORTEDIT_EVENT, Value::object({{"carid", carid}})));
}

void MyAccountAllScreenMediator::setReport(const Value& value) {
  // A value that is no ReportVO reaches the page as null.
  if (auto page = std::dynamic_pointer_cast<MyAccountAllScreen>(viewComponent())) page->setReport(value.as<ReportVO>());
}

void MyAccountAllScreenMediator::onPickerChange(display::Event&) {
  auto picker = picker_.lock();
  auto car = picker ? picker->selectedItem().as<CarSimpleVO>() : nullptr;
  if (car) request(car->carid);
}

void MyAccountAllScreenMediator::onLeft(display::Event& e) {
  // Compares the target so that a removal event from another object does not end the listening.
  if (e.target() == viewComponent().get()) stopListening();
}

void MyAccountAllScreenMediator::stopListening() {
  // Uses the remembered picker, not the locator's, which may point to a different one by now.
  if (auto picker = picker_.lock())
    picker->removeEventListener(display::Event::CHANGE, this, &MyAccountAllScreenMediator::onPickerChange);
  picker_.reset();
}

void MyAccountAllScreenMediator::destroy() {
  stopListening();
  BaseMediator::destroy();
}

}  // namespace app
