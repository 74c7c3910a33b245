/*
 * Runs the paging between a category's list and the store. init prepares the list's request fields
 * and page source before sending the first request; for later pages the list calls request again,
 * which sends the list's paging fields of that moment. Activities come back through the bound
 * store property to setList. The list is held weakly and released by stopListening, both on a new
 * arrival and on destroy.
 */
#include "app/module/interactive/ActiveListScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/CommunityEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/TopHeader.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/interactive/DriverActivityVO.h"
#include "app/module/interactive/ActiveListScreen.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/utils/TypedList.h"

namespace app {

namespace {
constexpr const char* kDriverActiveVector = "driverActiveVector";
}  // namespace

ActiveListScreenMediator::~ActiveListScreenMediator() = default;

void ActiveListScreenMediator::init(platform::display::Event&) {
  auto screen = std::dynamic_pointer_cast<ActiveListScreen>(viewComponent());
  if (!screen || !screen->list()) return;
  // Takes the page source off the list of an earlier arrival before a new one is remembered.
  stopListening();
  const auto& list = screen->list();
  // Set before the binding, since setList finds its list here and drops a value that comes while
  // there is none.
  list_ = list;
  bindSetter([this](const Value& value) { setList(value); }, Data::getInstance().gameData, kDriverActiveVector);
  if (screen->topHeader()) screen->topHeader()->setTitle(InteractiveModelLocator::getInstance().interactiveVO->title);
  // The data of this opening, {atype}; a copy, so that the page fields never reach the opener's object.
  const Value data = screen->data();
  list->setRequestObj(data.isObject() ? data.clone() : Value::object());
  // The list may be kept from an earlier opening and stand at a later page, so each arrival starts
  // again from page 1.
  list->pageProperty()->pageIndex = 1;
  list->pageProperty()->requestNewPage = [this] { request(); };
  request();
}

void ActiveListScreenMediator::request() {
  // A list that is gone, or was released by stopListening, sends no request.
  auto list = list_.lock();
  if (!list) return;
  dispatch(std::make_shared<CommunityEvent>(CommunityEvent::DRIVER_ACTIVITY_INDEX_EVENT, list->pagePropertyObj()));
}

void ActiveListScreenMediator::setList(const Value& value) {
  auto list = list_.lock();
  if (!list) return;
  auto activities = TypedList<DriverActivityVO>::from(value);
  list->setDataProvider(activities && !activities->empty() ? collectionOf(activities) : nullptr);
}

void ActiveListScreenMediator::stopListening() {
  // The list is kept with its screen; its page source must not outlive this mediator.
  if (auto list = list_.lock()) list->pageProperty()->requestNewPage = nullptr;
  list_.reset();
}

void ActiveListScreenMediator::destroy() {
  stopListening();
  BaseMediator::destroy();
}

}  // namespace app
