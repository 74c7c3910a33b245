/*
 * Feeds the page's list with the threads of one group and hands a selected thread to the frame.
 * init ties the list, the shared thread vector and the paging callback together and asks for the
 * first page; further pages go through the same request(), and rows arrive in setList. The list is
 * held weakly, so each method first checks that it still exists.
 */
#include "app/module/interactive/DriverGroupDiscussScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/CommunityEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/interactive/CommunityThemeThreadVO.h"
#include "app/module/interactive/DriverGroupContentScreen.h"
#include "app/module/interactive/DriverGroupDiscussScreen.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/utils/TypedList.h"
#include "platform/base/Event.h"

namespace app {

namespace display = platform::display;

namespace {
constexpr const char* kThreadVector = "communityThemeThreadVector";
}  // namespace

std::shared_ptr<DriverGroupDiscussScreen> DriverGroupDiscussScreenMediator::view() const {
  return std::dynamic_pointer_cast<DriverGroupDiscussScreen>(viewComponent());
}

void DriverGroupDiscussScreenMediator::init(display::Event&) {
  auto page = view();
  if (!page || !page->list()) return;
  // Must run before list_ is replaced, since it works on the list of the last arrival; without it
  // a kept list would report each change twice.
  stopListening();
  const auto& list = page->list();
  list_ = list;
  bindSetter([this](const Value& v) { setList(v); }, Data::getInstance().gameData, kThreadVector);
  list->addEventListener(display::Event::CHANGE, this, &DriverGroupDiscussScreenMediator::onChange);
  list->setRequestObj(Value::object({{"fid", InteractiveModelLocator::getInstance().interactiveVO->fid}}));
  // Set before request(), which sends the list's page object: a list kept at page 4 would
  // otherwise ask for page 4 of the new group.
  list->pageProperty()->pageIndex = 1;
  list->pageProperty()->requestNewPage = [this] { request(); };
  request();
}

void DriverGroupDiscussScreenMediator::request() {
  auto list = list_.lock();
  if (!list) return;
  dispatch(std::make_shared<CommunityEvent>(CommunityEvent::COMMUNITY_LIST_THREAD_EVENT, list->pagePropertyObj()));
}

void DriverGroupDiscussScreenMediator::setList(const Value& value) {
  auto list = list_.lock();
  if (!list) return;
  auto threads = TypedList<CommunityThemeThreadVO>::from(value);
  if (!threads || threads->empty()) {
    // Rows of an earlier reply are taken away, so an empty group does not show them.
    list->setDataProvider(nullptr);
    return;
  }
  list->setDataProvider(collectionOf(threads));
}

void DriverGroupDiscussScreenMediator::onChange(display::Event&) {
  auto list = list_.lock();
  auto page = view();
  if (!list || !page) return;
  auto thread = list->selectedItem().as<CommunityThemeThreadVO>();
  // A change that leaves no thread selected ends here.
  if (!thread) return;
  // Goes through the frame because openThread also notes the way back; a page outside a frame
  // opens nothing.
  if (auto* frame = page->frame()) frame->openThread(thread->tid);
}

void DriverGroupDiscussScreenMediator::stopListening() {
  if (auto list = list_.lock()) {
    list->removeEventListener(display::Event::CHANGE, this, &DriverGroupDiscussScreenMediator::onChange);
    // The list is kept with its page; its page source must not outlive this mediator.
    list->pageProperty()->requestNewPage = nullptr;
  }
  list_.reset();
}

void DriverGroupDiscussScreenMediator::destroy() {
  // Releases the list while this object is still whole, as both the listener and the paging
  // callback point to it.
  stopListening();
  BaseMediator::destroy();
}

}  // namespace app
