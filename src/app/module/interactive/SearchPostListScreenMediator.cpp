/*
 * Connects the results list with the shared thread vector and the search. init binds setList to
 * that vector, listens for a choice and then sends the search event; setList turns the bound value
 * into rows, and onChange hands the chosen thread's tid to the screen. These steps share list_, a
 * weak reference that stopListening clears.
 */
#include "app/module/interactive/SearchPostListScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/CommunityEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/interactive/CommunityThemeThreadVO.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/interactive/SearchPostListScreen.h"
#include "app/utils/TypedList.h"

namespace app {

namespace display = platform::display;

std::shared_ptr<SearchPostListScreen> SearchPostListScreenMediator::view() const {
  return std::dynamic_pointer_cast<SearchPostListScreen>(viewComponent());
}

void SearchPostListScreenMediator::init(display::Event&) {
  auto screen = view();
  if (!screen || !screen->list()) return;
  // Takes off the listener of an earlier init, so that one tap opens a thread once.
  stopListening();
  const auto& list = screen->list();
  // Set before the binding, because setList does nothing without it.
  list_ = list;
  bindSetter([this](const Value& v) { setList(v); }, Data::getInstance().gameData, "communityThemeThreadVector");
  list->addEventListener(display::Event::CHANGE, this, &SearchPostListScreenMediator::onChange);
  const auto& keywords = InteractiveModelLocator::getInstance().keywords;
  // Sent last, when the binding is already there to take the results. Keywords that were never set
  // go out as an empty text.
  dispatch(std::make_shared<CommunityEvent>(CommunityEvent::SEARCH_POST_EVENT,
                                            Value::object({{"keywords", keywords.value_or(std::string())}})));
}

void SearchPostListScreenMediator::setList(const Value& value) {
  auto list = list_.lock();
  if (!list) return;
  auto threads = TypedList<CommunityThemeThreadVO>::from(value);
  list->setDataProvider(threads && !threads->empty() ? collectionOf(threads) : nullptr);
}

void SearchPostListScreenMediator::onChange(display::Event&) {
  auto list = list_.lock();
  auto screen = view();
  if (!list || !screen) return;
  auto thread = list->selectedItem().as<CommunityThemeThreadVO>();
  // A change that leaves no thread selected opens nothing.
  if (thread) screen->openThread(thread->tid);
}

void SearchPostListScreenMediator::stopListening() {
  if (auto list = list_.lock())
    list->removeEventListener(display::Event::CHANGE, this, &SearchPostListScreenMediator::onChange);
  list_.reset();
}

void SearchPostListScreenMediator::destroy() {
  // Resets list_ too, so a value that still reaches setList afterwards changes nothing.
  stopListening();
  BaseMediator::destroy();
}

}  // namespace app
