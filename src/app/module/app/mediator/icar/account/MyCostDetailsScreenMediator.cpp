/*
 * Runs the paged entry list of one car. The list itself holds the query, a request object with the
 * car id plus the page state, and request() sends whatever it holds at that moment. Entries return
 * through the carFeeList binding and setList. A pick in the shared picker restarts the query,
 * while the list's own page source calls request() for more. List and picker are both held weakly,
 * as neither belongs to this mediator.
 */
#include "app/module/app/mediator/icar/account/MyCostDetailsScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/CarEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/MyPickerList.h"
#include "app/expand/VoCollection.h"
#include "app/model/CarSimpleVO.h"
#include "app/model/GameData.h"
#include "app/model/app/FeeListVO.h"
#include "app/module/app/mediator/AppModelLocator.h"
#include "app/module/app/screen/icar/account/MyCostDetailsScreen.h"
#include "app/utils/TypedList.h"

namespace app {

namespace display = platform::display;

MyCostDetailsScreenMediator::~MyCostDetailsScreenMediator() = default;

void MyCostDetailsScreenMediator::init(display::Event&) {
  auto page = std::dynamic_pointer_cast<MyCostDetailsScreen>(viewComponent());
  if (!page || !page->list()) return;
  list_ = page->list();
  auto& locator = AppModelLocator::getInstance();
  // Clears the handler of an earlier arrival, which may sit on a picker the locator no longer
  // names.
  stopListening();
  if (auto picker = locator.myCarPlickList.lock()) {
    picker->addEventListener(display::Event::CHANGE, this, &MyCostDetailsScreenMediator::onPickerChange);
    picker_ = picker;
  }
  // A kept tab keeps its mediator while the book is away: it hears no pick meanwhile.
  page->addEventListener(display::Event::REMOVED_FROM_STAGE, this, &MyCostDetailsScreenMediator::onLeft);
  bindSetter([this](const Value& v) { setList(v); }, Data::getInstance().gameData, "carFeeList");
  startAt(locator.carid);
}

void MyCostDetailsScreenMediator::startAt(std::int32_t carid) {
  auto list = list_.lock();
  if (!list) return;
  // Car and page must both be set before request() reads them. With car 7 at page 4, a pick of car
  // 9 sets carid 9 and page 1; without the reset the new car would start at page 4.
  list->setRequestObj(Value::object({{"carid", carid}}));
  list->pageProperty()->pageIndex = 1;
  list->pageProperty()->requestNewPage = [this] { request(); };
  request();
}

void MyCostDetailsScreenMediator::request() {
  auto list = list_.lock();
  if (!list) return;
  dispatch(std::make_shared<CarEvent>(CarEvent::CAR_FEELIST_EVENT, list->pagePropertyObj()));
}

void MyCostDetailsScreenMediator::setList(const Value& value) {
  auto list = list_.lock();
  if (!list) return;
  auto entries = TypedList<FeeListVO>::from(value);
  // Null, a value of another type and an empty list are treated alike: the list loses its data
  // provider.
  list->setDataProvider(entries && !entries->empty() ? collectionOf(entries) : nullptr);
}

void MyCostDetailsScreenMediator::onPickerChange(display::Event&) {
  auto picker = picker_.lock();
  auto car = picker ? picker->selectedItem().as<CarSimpleVO>() : nullptr;
  // A change that leaves no car selected keeps the current query and entries.
  if (car) startAt(car->carid);
}

void MyCostDetailsScreenMediator::onLeft(display::Event& e) {
  // Only the page's own removal counts, not one reported by another object.
  if (e.target() == viewComponent().get()) stopListening();
}

void MyCostDetailsScreenMediator::stopListening() {
  if (auto picker = picker_.lock())
    picker->removeEventListener(display::Event::CHANGE, this, &MyCostDetailsScreenMediator::onPickerChange);
  picker_.reset();
}

void MyCostDetailsScreenMediator::destroy() {
  stopListening();
  // The list is kept with its pages; its page source must not outlive this mediator.
  if (auto list = list_.lock()) list->pageProperty()->requestNewPage = nullptr;
  list_.reset();
  BaseMediator::destroy();
}

}  // namespace app
