#include "app/module/interactive/DriverBBSDetailAllScreenMediator.h"

#include "app/core/Data.h"
#include "app/enum/ScreenName.h"
#include "app/event/CommunityEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/interactive/CommunityThemeVO.h"
#include "app/module/interactive/DriverBBSDetailAllScreen.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/interactive/PostDetailsTopSprite.h"
#include "app/utils/TypedList.h"

namespace app {

namespace display = platform::display;

namespace {
constexpr const char* kThemeVector = "communityThemeVector";
}  // namespace

std::shared_ptr<DriverBBSDetailAllScreen> DriverBBSDetailAllScreenMediator::view() const {
  return std::dynamic_pointer_cast<DriverBBSDetailAllScreen>(viewComponent());
}

void DriverBBSDetailAllScreenMediator::init(display::Event&) {
  auto page = view();
  if (!page || !page->list()) return;
  auto& locator = InteractiveModelLocator::getInstance();
  locator.driverBBSDetailAllScreen = page;
  stopListening();
  const auto& list = page->list();
  list_ = list;
  bindSetter([this](const Value& v) { setThread(v); }, Data::getInstance().gameData, kThemeVector);

  starterTab_ = page->screenID() == ScreenName::DRIVER_BBS_DETAIL_LZ_SCREEN;
  const std::int32_t tid = locator.interactiveVO->tid;
  if (!starterTab_) {
    list->setRequestObj(Value::object({{"tid", tid}}));
  } else if (locator.authorid != 0) {
    list->setRequestObj(Value::object({{"authorid", locator.authorid}, {"tid", tid}}));
  }
  // A starter's tab without a starter waits for page 1 of the thread (the all-posts
  // tab's request, still in flight) rather than listing everybody's posts as the starter's.
  waitingForStarter_ = starterTab_ && locator.authorid == 0;
  list->pageProperty()->pageSize = DriverBBSDetailAllScreen::kPageSize;
  list->pageProperty()->pageIndex = 1;
  list->pageProperty()->requestNewPage = [this] { request(); };
  request();
}

void DriverBBSDetailAllScreenMediator::request() {
  auto list = list_.lock();
  if (!list) return;
  if (waitingForStarter_) {
    // Nothing goes out; a pull that asked for this must not hang.
    if (list->isRefreshing()) list->refreshData(true);
    return;
  }
  Value page = list->pagePropertyObj();
  requestedPage_ = int(page.get("page").toNumber());
  dispatch(std::make_shared<CommunityEvent>(CommunityEvent::COMMUNITY_VIEW_THREAD_EVENT, page));
}

void DriverBBSDetailAllScreenMediator::setThread(const Value& value) {
  auto list = list_.lock();
  auto page = view();
  if (!list || !page) return;
  auto parts = TypedList<CommunityThemeVO>::from(value);
  if (!parts || parts->empty() || !parts->front()) return;
  auto& locator = InteractiveModelLocator::getInstance();
  const CommunityThemeVO& header = *parts->front();
  page->topSprite()->setThread(header);
  locator.interactiveVO->fid = header.fid;

  VoList<CommunityThemePostVO> posts;
  if (parts->size() > 1 && (*parts)[1]) posts = (*parts)[1]->post;
  const bool hasPosts = posts && !posts->empty() && posts->front();
  // Only page 1 names the starter: its first post is the thread's first floor.
  if (hasPosts && requestedPage_ == 1) locator.authorid = posts->front()->authorid;

  if (waitingForStarter_) {
    // This was page 1 of all posts: now the starter is known, ask for the starter's posts.
    if (!hasPosts || locator.authorid == 0) return;
    waitingForStarter_ = false;
    list->setRequestObj(Value::object({{"authorid", locator.authorid}, {"tid", locator.interactiveVO->tid}}));
    list->pageProperty()->pageIndex = 1;
    request();
    return;
  }
  if (!hasPosts) {
    list->setDataProvider(nullptr);
    return;
  }
  list->setDataProvider(collectionOf(posts));
}

void DriverBBSDetailAllScreenMediator::stopListening() {
  // The list is kept with its page; its page source must not outlive this mediator.
  if (auto list = list_.lock()) list->pageProperty()->requestNewPage = nullptr;
  list_.reset();
}

void DriverBBSDetailAllScreenMediator::destroy() {
  stopListening();
  BaseMediator::destroy();
}

}  // namespace app
