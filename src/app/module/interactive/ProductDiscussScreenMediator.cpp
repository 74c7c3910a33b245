/*
 * Feeds the comment list one page at a time. init binds the comment vector to setList, resets the
 * list's paging to the current goods and page 1, and sends the first request; later pages are
 * asked for through the requestNewPage hook, which leads back to request. The list is held weakly,
 * so request and setList do nothing once it is gone.
 */
#include "app/module/interactive/ProductDiscussScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/CommunityEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/interactive/MallProductCommentVO.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/interactive/ProductDiscussScreen.h"
#include "app/utils/TypedList.h"

namespace app {

namespace display = platform::display;

namespace {
constexpr const char* kCommentVector = "mallProductCommentVector";
}  // namespace

void ProductDiscussScreenMediator::init(display::Event&) {
  auto page = std::dynamic_pointer_cast<ProductDiscussScreen>(viewComponent());
  if (!page || !page->list()) return;
  const auto& list = page->list();
  list_ = list;
  bindSetter([this](const Value& v) { setList(v); }, Data::getInstance().gameData, kCommentVector);
  // The goods id and the page number go in before request() runs, because it reads both from the
  // list when it builds the event.
  list->setRequestObj(Value::object({{"pid", InteractiveModelLocator::getInstance().interactiveVO->fid}}));
  list->pageProperty()->pageIndex = 1;
  list->pageProperty()->requestNewPage = [this] { request(); };
  request();
}

void ProductDiscussScreenMediator::request() {
  auto list = list_.lock();
  if (!list) return;
  dispatch(std::make_shared<CommunityEvent>(CommunityEvent::MALL_COMMENT_EVENT, list->pagePropertyObj()));
}

void ProductDiscussScreenMediator::setList(const Value& value) {
  auto list = list_.lock();
  if (!list) return;
  auto comments = TypedList<MallProductCommentVO>::from(value);
  if (!comments || comments->empty()) {
    list->setDataProvider(nullptr);
    return;
  }
  list->setDataProvider(collectionOf(comments));
}

void ProductDiscussScreenMediator::destroy() {
  // The list is kept with its page; its page source must not outlive this mediator.
  if (auto list = list_.lock()) list->pageProperty()->requestNewPage = nullptr;
  // With the pointer empty, a value that still reaches setList during the base's teardown changes
  // nothing.
  list_.reset();
  BaseMediator::destroy();
}

}  // namespace app
