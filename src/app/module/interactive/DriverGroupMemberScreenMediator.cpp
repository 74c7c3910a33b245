/*
 * Connects the members page to the shared game data and requests the members of the current group.
 * Replies reach the page through the bound property, not through the request itself.
 */
#include "app/module/interactive/DriverGroupMemberScreenMediator.h"

#include "app/core/Data.h"
#include "app/event/CommunityEvent.h"
#include "app/model/GameData.h"
#include "app/model/interactive/DriverGroupMemberVO.h"
#include "app/module/interactive/DriverGroupMemberScreen.h"
#include "app/module/interactive/InteractiveModelLocator.h"

namespace app {

namespace {
constexpr const char* kDriverGroupMemberVO = "driverGroupMemberVO";
}  // namespace

void DriverGroupMemberScreenMediator::init(platform::display::Event&) {
  auto page = std::dynamic_pointer_cast<DriverGroupMemberScreen>(viewComponent());
  if (!page) return;
  // Held weakly, so the binding doesn't keep a closed page alive.
  std::weak_ptr<DriverGroupMemberScreen> weak = page;
  bindSetter(
      [weak](const Value& v) {
        if (auto p = weak.lock()) p->setData(v.as<DriverGroupMemberVO>());
      },
      Data::getInstance().gameData, kDriverGroupMemberVO);
  // Sent after the binding is in place, so that even an immediate reply finds the page listening.
  dispatch(std::make_shared<CommunityEvent>(
      CommunityEvent::COMMUNITY_LIST_GROUP_EVENT,
      Value::object({{"fid", InteractiveModelLocator::getInstance().interactiveVO->fid}})));
}

}  // namespace app
