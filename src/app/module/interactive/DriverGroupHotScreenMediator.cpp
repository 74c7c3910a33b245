/*
 * Fills the hot groups list from shared data and turns a selected row into a hand-off to the group
 * frame. init asks for the groups, binds setList to the shared vector and listens for selections;
 * onListChange then completes the shared record before it shows the frame.
 */
#include "app/module/interactive/DriverGroupHotScreenMediator.h"

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/event/CommunityEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/interactive/DriverGroupVO.h"
#include "app/module/interactive/DriverGroupHotScreen.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/utils/TypedList.h"
#include "platform/base/Event.h"

namespace app {

namespace {
constexpr const char* kDriverGroupVector = "driverGroupVector";
constexpr int kHotGroupsPage = 0;
// The group frame's first tab, the card.
constexpr int kDetailTab = 0;
}  // namespace

DriverGroupHotScreenMediator::~DriverGroupHotScreenMediator() = default;

// Looked up afresh at each use; the raw pointer owns nothing and must not be kept beyond the call.
BaseList* DriverGroupHotScreenMediator::list() const {
  auto screen = std::dynamic_pointer_cast<DriverGroupHotScreen>(viewComponent());
  return screen ? screen->list().get() : nullptr;
}

void DriverGroupHotScreenMediator::init(platform::display::Event&) {
  dispatch(std::make_shared<CommunityEvent>(CommunityEvent::COMMUNITY_HOT_GROUP_EVENT));
  bindSetter([this](const Value& value) { setList(value); }, Data::getInstance().gameData, kDriverGroupVector);
  listenToList(true);
}

void DriverGroupHotScreenMediator::setList(const Value& value) {
  auto* rows = list();
  if (!rows) return;
  auto groups = TypedList<DriverGroupVO>::from(value);
  // A null or empty value leaves the present rows standing.
  if (!groups || groups->empty()) return;
  rows->setDataProvider(collectionOf(groups));
}

void DriverGroupHotScreenMediator::onListChange(platform::display::Event&) {
  auto* rows = list();
  if (!rows) return;
  // Replacing the rows clears the selection; only a row left selected opens a group.
  auto group = rows->selectedItem().as<DriverGroupVO>();
  if (!group) return;
  auto& locator = InteractiveModelLocator::getInstance();
  auto& record = *locator.interactiveVO;
  record.backIndex1 = kHotGroupsPage;
  // Whatever tab the last hand-off left, a group opens on its card.
  record.backIndex = kDetailTab;
  // Id and title must be in place before showScreen, as the frame copies them at its show. A group
  // without a name gives an empty title, for which the frame uses its fallback.
  record.fid = group->fid;
  record.title = group->name.value_or("");
  // With 1 the frame's back button would lead to MY_CIRCLE_SCREEN; 0 leads to the interactive
  // screen.
  locator.driverGroupBack = 0;
  UIManager::getInstance().showScreen(ScreenName::DRIVER_GROUP_CONTENT_SCREEN);
}

void DriverGroupHotScreenMediator::listenToList(bool on) {
  if (on == listening_) return;
  auto* rows = list();
  if (!rows) return;
  rows->listen(on, platform::display::Event::CHANGE, this, &DriverGroupHotScreenMediator::onListChange);
  // Changes only when a list was there, so an attempt without one can be repeated.
  listening_ = on;
}

void DriverGroupHotScreenMediator::destroy() {
  listenToList(false);
  BaseMediator::destroy();
}

}  // namespace app
