/*
 * Runs a paged part search and feeds its results to the list on the result screen. init ties the
 * list to request and to GameData's partSearchVector; request then sends the list's page object as
 * a search event, and setList turns the stored answer into rows. The list is held weakly, so both
 * steps do nothing once it is gone.
 */
#include "app/module/app/mediator/part/PartResultScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/PartEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/PartInfoVO.h"
#include "app/module/app/screen/part/PartResultScreen.h"
#include "app/utils/TypedList.h"

namespace app {

PartResultScreenMediator::~PartResultScreenMediator() = default;

void PartResultScreenMediator::init(platform::display::Event&) {
  auto screen = std::dynamic_pointer_cast<PartResultScreen>(viewComponent());
  if (!screen || !screen->list()) return;
  // Must come before list_ is overwritten: the list of an earlier init can be reached only through
  // it.
  stopListening();
  const auto& list = screen->list();
  list_ = list;
  bindSetter([this](const Value& value) { setList(value); }, Data::getInstance().gameData, "partSearchVector");
  // A copy, so that the page fields never reach the search page's object.
  const Value criteria = screen->data();
  list->setRequestObj(criteria.isObject() ? criteria.clone() : Value::object());
  list->pageProperty()->pageIndex = 1;
  list->pageProperty()->requestNewPage = [this] { request(); };
  request();
}

void PartResultScreenMediator::request() {
  auto list = list_.lock();
  if (!list) return;
  dispatch(std::make_shared<PartEvent>(PartEvent::PART_SEARCH_EVENT, list->pagePropertyObj()));
}

void PartResultScreenMediator::setList(const Value& value) {
  auto list = list_.lock();
  if (!list || value.isNullish()) return;
  if (auto parts = TypedList<PartInfoVO>::from(value)) list->setDataProvider(collectionOf(parts));
}

void PartResultScreenMediator::stopListening() {
  // The callback captures a raw this, so a list that outlives the mediator must not keep it.
  if (auto list = list_.lock()) list->pageProperty()->requestNewPage = nullptr;
  list_.reset();
}

void PartResultScreenMediator::destroy() {
  stopListening();
  BaseMediator::destroy();
}

}  // namespace app
