/*
 * Feeds one thread-list page from the shared thread vector and sends its page requests. init hooks
 * the list, builds the request fields from the page's order and the screen's opening, and installs
 * request as the list's source of new pages; replies come back through the bound setter into
 * setList. A selected row goes through onChange to the list screen, which opens the thread. The
 * weak list_ also tells whether the mediator is at work: once stopListening has reset it, request,
 * setList and onChange do nothing.
 */
#include "app/module/interactive/NoteListScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/CommunityEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/RoleVO.h"
#include "app/model/interactive/CommunityThemeThreadVO.h"
#include "app/module/interactive/InteractiveListScreen.h"
#include "app/module/interactive/NoteListScreen.h"
#include "app/module/my/LoginPanel.h"
#include "app/utils/TypedList.h"

namespace app {

namespace display = platform::display;

namespace {

constexpr const char* kThreadVector = "communityThemeThreadVector";

// The session's member id as decimal text, or empty without a session: the server
// client's uid first, else the member record's.
std::string sessionUid() {
  const auto& store = Data::getInstance().gameData;
  const std::string uid = store->uid().value_or("");
  // A uid of "0" counts as no session here, just as the member record's uid must be above 0.
  if (!uid.empty() && uid != "0") return uid;
  const auto role = store->roleVO();
  return role && role->uid > 0 ? std::to_string(role->uid) : std::string();
}

}  // namespace

std::shared_ptr<NoteListScreen> NoteListScreenMediator::view() const {
  return std::dynamic_pointer_cast<NoteListScreen>(viewComponent());
}

void NoteListScreenMediator::init(display::Event&) {
  auto page = view();
  if (!page || !page->list()) return;
  auto* screen = page->listScreen();
  if (!screen) return;
  // Finds the previous arrival's list through list_, so it has to run before list_ is replaced.
  stopListening();
  const auto& list = page->list();
  list_ = list;
  bindSetter([this](const Value& v) { setList(v); }, Data::getInstance().gameData, kThreadVector);
  list->addEventListener(display::Event::CHANGE, this, &NoteListScreenMediator::onChange);

  const auto& opening = screen->opening();
  categoryMode_ = opening.categoryMode;
  ownPosts_ = opening.ownPosts;
  Value fields = page->orderField();
  // The opening's fid travels as "tid" in category mode and as "fid" otherwise.
  if (categoryMode_) {
    fields.set("tid", opening.fid);
    fields.set("name", opening.name);
  } else {
    fields.set("userid", nullptr);
    fields.set("fid", opening.fid);
    // Filled in at each request: the session may begin or end while the list is open.
    fields.set("authorid", nullptr);
  }
  list->setRequestObj(fields);
  // A list kept from an earlier arrival may stand at a later page, so the index goes back to 1
  // before the first request.
  list->pageProperty()->pageIndex = 1;
  list->pageProperty()->requestNewPage = [this] { request(); };
  request();
}

void NoteListScreenMediator::request() {
  auto list = list_.lock();
  if (!list) return;
  if (ownPosts_) {
    const std::string uid = sessionUid();
    if (uid.empty()) {
      LoginPanel::show();
      return;
    }
    Value fields = list->requestObj();
    // The id must be in the list's fields before the event below takes the page object.
    fields.set("authorid", uid);
    list->setRequestObj(fields);
  }
  dispatch(std::make_shared<CommunityEvent>(
      categoryMode_ ? CommunityEvent::HOTCATE_LIST_THREAD_EVENT : CommunityEvent::COMMUNITY_LIST_THREAD_EVENT,
      list->pagePropertyObj()));
}

void NoteListScreenMediator::setList(const Value& value) {
  auto list = list_.lock();
  if (!list) return;
  auto threads = TypedList<CommunityThemeThreadVO>::from(value);
  if (!threads || threads->empty()) {
    list->setDataProvider(nullptr);
    return;
  }
  list->setDataProvider(collectionOf(threads));
}

void NoteListScreenMediator::onChange(display::Event&) {
  auto list = list_.lock();
  auto page = view();
  if (!list || !page) return;
  auto thread = list->selectedItem().as<CommunityThemeThreadVO>();
  // A selection that was cleared carries no thread and opens nothing.
  if (!thread) return;
  if (auto* screen = page->listScreen()) screen->openThread(thread->tid);
}

void NoteListScreenMediator::stopListening() {
  if (auto list = list_.lock()) {
    list->removeEventListener(display::Event::CHANGE, this, &NoteListScreenMediator::onChange);
    // The list is kept with its page; its page source must not outlive this mediator.
    list->pageProperty()->requestNewPage = nullptr;
  }
  list_.reset();
}

void NoteListScreenMediator::destroy() {
  stopListening();
  BaseMediator::destroy();
}

}  // namespace app
