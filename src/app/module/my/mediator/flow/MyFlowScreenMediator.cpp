/*
 * Carries the member's addresses from the shared game data into the screen's list: init requests
 * them, and setFlowList receives them through the binding.
 */
#include "app/module/my/mediator/flow/MyFlowScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/FlowEvent.h"
#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/GameData.h"
#include "app/model/ShopFlowVO.h"
#include "app/module/my/screen/flow/MyFlowScreen.h"
#include "app/utils/TypedList.h"

namespace app {

MyFlowScreenMediator::~MyFlowScreenMediator() = default;

std::shared_ptr<MyFlowScreen> MyFlowScreenMediator::view() const {
  return std::dynamic_pointer_cast<MyFlowScreen>(viewComponent());
}

void MyFlowScreenMediator::init(platform::display::Event&) {
  bindSetter([this](const Value& value) { setFlowList(value); }, Data::getInstance().gameData, "myFlowVector");
  // Sent after the binding, so that the reply finds setFlowList in place.
  dispatch(std::make_shared<FlowEvent>(FlowEvent::CONSIGNEE_EVENT, Value::object()));
}

void MyFlowScreenMediator::setFlowList(const Value& value) {
  auto screen = view();
  auto addresses = TypedList<ShopFlowVO>::from(value);
  // Without a screen or its list there is nowhere to put the rows, and the value is passed over.
  if (!screen || !screen->list() || !addresses) return;
  screen->list()->setDataProvider(collectionOf(addresses));
}

}  // namespace app
