/*
 * Feeds the category list of the screen and reacts to a selected row. On arrival init() binds the
 * game data's category vector to setList(), attaches the selection listener and dispatches the
 * request, so the binding is in place before an answer can come. A selected category is written to
 * the shared interactive record and its id is passed to the activity list screen.
 */
#include "app/module/interactive/ActiveSortScreenMediator.h"

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/event/CommunityEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/interactive/HotCartVO.h"
#include "app/module/interactive/ActiveSortScreen.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/utils/TypedList.h"
#include "platform/base/Event.h"

namespace app {

namespace {
constexpr const char* kCommunityHotCateVector = "communityHotCateVector";

// Null when the view is of another type or its list is not made yet, so each caller checks before
// use. The pointer does not own the list.
BaseList* listOf(const std::shared_ptr<platform::display::DisplayObject>& view) {
  auto screen = std::dynamic_pointer_cast<ActiveSortScreen>(view);
  return screen ? screen->list().get() : nullptr;
}
}  // namespace

ActiveSortScreenMediator::~ActiveSortScreenMediator() = default;

void ActiveSortScreenMediator::init(platform::display::Event&) {
  bindSetter([this](const Value& value) { setList(value); }, Data::getInstance().gameData, kCommunityHotCateVector);
  listenToList(true);
  dispatch(std::make_shared<CommunityEvent>(CommunityEvent::DRIVER_ACTIVITY_CATE_EVENT));
}

void ActiveSortScreenMediator::setList(const Value& value) {
  auto* list = listOf(viewComponent());
  if (!list) return;
  auto categories = TypedList<HotCartVO>::from(value);
  list->setDataProvider(categories && !categories->empty() ? collectionOf(categories) : nullptr);
}

void ActiveSortScreenMediator::onListChange(platform::display::Event&) {
  auto* list = listOf(viewComponent());
  if (!list) return;
  // Replacing the rows clears the selection; only a row left selected opens a category.
  auto category = list->selectedItem().as<HotCartVO>();
  if (!category) return;
  InteractiveModelLocator::getInstance().interactiveVO->setData(
      std::string(ScreenName::INTERACTIVE_SCREEN), category->name.value_or(""), 0, kActivitiesTab, kCategoriesPage);
  UIManager::getInstance().showScreen(ScreenName::DRIVER_ACTIVITY_LIST_SCREEN,
                                      Value::object({{"atype", category->tid}}));
}

void ActiveSortScreenMediator::listenToList(bool on) {
  // A repeated init() finds the flag already set and returns here, so one selection runs
  // onListChange() once. The flag changes only after listen(), so a call that found no list can be
  // tried again.
  if (on == listening_) return;
  auto* list = listOf(viewComponent());
  if (!list) return;
  list->listen(on, platform::display::Event::CHANGE, this, &ActiveSortScreenMediator::onListChange);
  listening_ = on;
}

void ActiveSortScreenMediator::destroy() {
  listenToList(false);
  BaseMediator::destroy();
}

}  // namespace app
