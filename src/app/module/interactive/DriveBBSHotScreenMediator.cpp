#include "app/module/interactive/DriveBBSHotScreenMediator.h"

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/event/CommunityEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/CommunityHotthreadVO.h"
#include "app/model/GameData.h"
#include "app/module/interactive/DriveBBSHotScreen.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/utils/TypedList.h"
#include "platform/base/Event.h"

namespace app {

namespace {
constexpr const char* kHotthreadDetailVector = "hotthreadDetailVector";

BaseList* listOf(const std::shared_ptr<platform::display::DisplayObject>& view) {
  auto screen = std::dynamic_pointer_cast<DriveBBSHotScreen>(view);
  return screen ? screen->list().get() : nullptr;
}
}  // namespace

DriveBBSHotScreenMediator::~DriveBBSHotScreenMediator() = default;

void DriveBBSHotScreenMediator::init(platform::display::Event&) {
  bindSetter([this](const Value& value) { setList(value); }, Data::getInstance().gameData, kHotthreadDetailVector);
  listenToList(true);
  dispatch(std::make_shared<CommunityEvent>(CommunityEvent::COMMUNITY_HOT_THREAD_EVENT));
}

void DriveBBSHotScreenMediator::setList(const Value& value) {
  auto* list = listOf(viewComponent());
  if (!list) return;
  // collectionOf gives an empty collection for a missing list, which shows the empty label.
  list->setDataProvider(collectionOf(TypedList<CommunityHotthreadVO>::from(value)));
}

void DriveBBSHotScreenMediator::onListChange(platform::display::Event&) {
  auto* list = listOf(viewComponent());
  if (!list) return;
  // Replacing the rows clears the selection; only a row left selected opens a thread.
  auto post = list->selectedItem().as<CommunityHotthreadVO>();
  if (!post) return;
  auto& record = *InteractiveModelLocator::getInstance().interactiveVO;
  // The indexes are left out on purpose: back from the thread lands on forum, hot posts, left row 0.
  record.setData(std::string(ScreenName::INTERACTIVE_SCREEN), post->tname.value_or(""), post->tid);
  record.tid = post->tid;
  UIManager::getInstance().showScreen(ScreenName::BBS_DETAILS_SCREEN, Value::object({{"tid", post->tid}}));
}

void DriveBBSHotScreenMediator::listenToList(bool on) {
  if (on == listening_) return;
  auto* list = listOf(viewComponent());
  if (!list) return;
  list->listen(on, platform::display::Event::CHANGE, this, &DriveBBSHotScreenMediator::onListChange);
  listening_ = on;
}

void DriveBBSHotScreenMediator::destroy() {
  listenToList(false);
  BaseMediator::destroy();
}

}  // namespace app
