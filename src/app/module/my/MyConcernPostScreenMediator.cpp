/*
 * Supplies the post side of the favourites mediator: the page and removal events, the conversion
 * of a stored list into rows, and the opening of a thread. The base class decides when each hook
 * runs. The thread's id goes through the shared InteractiveModelLocator, while the way back
 * travels as a function in the screen's data.
 */
#include "app/module/my/MyConcernPostScreenMediator.h"

#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/event/CommunityEvent.h"
#include "app/expand/VoCollection.h"
#include "app/model/CommunityHotthreadVO.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/utils/TypedList.h"

namespace app {

std::shared_ptr<GameEvent> MyConcernPostScreenMediator::pageEvent(Value data) const {
  return std::make_shared<CommunityEvent>(CommunityEvent::MY_POST_EVENT, std::move(data));
}

// The data comes from the base's remove() as one field of joined ids, such as {favids: "3,7"}.
std::shared_ptr<GameEvent> MyConcernPostScreenMediator::removeEvent(Value data) const {
  return std::make_shared<CommunityEvent>(CommunityEvent::DELETE_POST_EVENT, std::move(data));
}

std::shared_ptr<platform::controls::ListCollection> MyConcernPostScreenMediator::rowsOf(const Value& value) const {
  return collectionOf(TypedList<CommunityHotthreadVO>::from(value));
}

void MyConcernPostScreenMediator::open(const Value& record) {
  auto post = record.as<CommunityHotthreadVO>();
  if (!post) return;
  // Set before the screen is shown, so that the id is in place when the thread page starts.
  InteractiveModelLocator::getInstance().interactiveVO->tid = post->tid;
  // The thread's back shows the favourites without data: the posts tab.
  auto back = Value::function([](std::span<const Value>) {
    // Captures nothing, so it can still run after this mediator is gone.
    UIManager::getInstance().showScreen(ScreenName::MY_CONCERN_SCREEN);
    return Value();
  });
  UIManager::getInstance().showScreen(ScreenName::BBS_DETAILS_SCREEN, Value::object({{"back", back}}));
}

}  // namespace app
