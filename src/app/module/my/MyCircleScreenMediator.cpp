#include "app/module/my/MyCircleScreenMediator.h"

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/event/CommunityEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/interactive/DriverGroupVO.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/my/MyCircleScreen.h"
#include "app/utils/TypedList.h"
#include "platform/base/Event.h"

namespace app {

namespace display = platform::display;

namespace {
std::string sessionUid() { return Data::getInstance().gameData->uid().value_or(""); }
// The group screen's first tab, the card.
constexpr int kDetailTab = 0;
}  // namespace

MyCircleScreenMediator::~MyCircleScreenMediator() = default;

void MyCircleScreenMediator::init(display::Event&) {
  auto screen = std::dynamic_pointer_cast<MyCircleScreen>(viewComponent());
  if (!screen || !screen->list()) return;
  listen(false);
  list_ = screen->list();
  if (screen->rowsOwner() != sessionUid()) {
    screen->list()->setDataProvider(nullptr);
    screen->setRowsOwner(sessionUid());
  }
  bindSetter([this](const Value& v) { setList(v); }, Data::getInstance().gameData, "driverGroupVector");
  dispatch(std::make_shared<CommunityEvent>(CommunityEvent::MY_CIRCLE_EVENT));
  listen(true);
}

void MyCircleScreenMediator::setList(const Value& value) {
  auto list = list_.lock();
  auto screen = std::dynamic_pointer_cast<MyCircleScreen>(viewComponent());
  if (!list || !screen) return;
  screen->setRowsOwner(sessionUid());
  // No groups, or none any more: the no-record label instead of the rows of before.
  list->setDataProvider(collectionOf(TypedList<DriverGroupVO>::from(value)));
}

void MyCircleScreenMediator::onListChange(display::Event&) {
  auto list = list_.lock();
  if (!list) return;
  // Replacing the rows clears the selection; only a row left selected opens a group.
  auto group = list->selectedItem().as<DriverGroupVO>();
  if (!group) return;
  auto& locator = InteractiveModelLocator::getInstance();
  auto& record = *locator.interactiveVO;
  record.backIndex1 = 0;
  // Whatever tab the community left in the hand-off, a group opens on its card.
  record.backIndex = kDetailTab;
  record.fid = group->fid;
  record.title = group->name.value_or("");
  locator.driverGroupBack = 1;
  UIManager::getInstance().showScreen(ScreenName::DRIVER_GROUP_CONTENT_SCREEN);
}

void MyCircleScreenMediator::listen(bool on) {
  if (on == listening_) return;
  auto list = list_.lock();
  if (!list) return;
  list->listen(on, display::Event::CHANGE, this, &MyCircleScreenMediator::onListChange);
  listening_ = on;
}

void MyCircleScreenMediator::destroy() {
  listen(false);
  BaseMediator::destroy();
}

}  // namespace app
