/*
 * Joins the store's activities to the page's list: init binds setList to the store's property,
 * then dispatches the event that asks for them. The activities therefore reach the list through
 * the store, not as an answer to the dispatch.
 */
#include "app/module/interactive/ActiveLatestScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/CommunityEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/interactive/DriverActivityVO.h"
#include "app/module/interactive/ActiveLatestScreen.h"
#include "app/utils/TypedList.h"

namespace app {

namespace {
constexpr const char* kDriverActiveVector = "driverActiveVector";
}  // namespace

ActiveLatestScreenMediator::~ActiveLatestScreenMediator() = default;

void ActiveLatestScreenMediator::init(platform::display::Event&) {
  // Bound before the request goes out, so that a change of the property made by the reply is not
  // missed.
  bindSetter([this](const Value& value) { setList(value); }, Data::getInstance().gameData, kDriverActiveVector);
  dispatch(std::make_shared<CommunityEvent>(CommunityEvent::DRIVER_ACTIVITY_INDEX_EVENT));
}

void ActiveLatestScreenMediator::setList(const Value& value) {
  auto screen = std::dynamic_pointer_cast<ActiveLatestScreen>(viewComponent());
  // A view of another class, or one whose list is not made yet, is left alone.
  if (!screen || !screen->list()) return;
  auto activities = TypedList<DriverActivityVO>::from(value);
  screen->list()->setDataProvider(activities && !activities->empty() ? collectionOf(activities) : nullptr);
}

}  // namespace app
