#include "app/core/mainconfig/CommunityConfig.h"

#include "app/command/interactive/CommunityHotThreadCommand.h"
#include "app/command/interactive/HotCateCommand.h"
#include "app/command/interactive/HotCateListCommand.h"
#include "app/event/CommunityEvent.h"
#include "app/module/interactive/DriveBBSHotScreen.h"
#include "app/module/interactive/DriveBBSHotScreenMediator.h"
#include "app/module/interactive/HotClassScreen.h"
#include "app/module/interactive/HotClassScreenMediator.h"

namespace app {

// The views in the order of the community table; each row maps one view to its mediator.
void CommunityConfig::mediators() {
  mediatorMap->map<DriveBBSHotScreen>().toMediator<DriveBBSHotScreenMediator>();
  mediatorMap->map<HotClassScreen>().toMediator<HotClassScreenMediator>();
}

// The command rows in the order of the community table.
void CommunityConfig::commands() {
  commandMap->map<CommunityEvent>(CommunityEvent::COMMUNITY_HOT_CATE_EVENT).toCommand<HotCateCommand>();
  commandMap->map<CommunityEvent>(CommunityEvent::HOTCATE_LIST_THREAD_EVENT).toCommand<HotCateListCommand>();
  commandMap->map<CommunityEvent>(CommunityEvent::COMMUNITY_HOT_THREAD_EVENT).toCommand<CommunityHotThreadCommand>();
}

}  // namespace app
