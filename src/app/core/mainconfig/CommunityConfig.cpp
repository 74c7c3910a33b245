#include "app/core/mainconfig/CommunityConfig.h"

#include "app/module/interactive/DriverForumScreen.h"
#include "app/module/interactive/DriverForumScreenMediator.h"

namespace app {

// The views in the order of the community table; the other pages join in their places.
void CommunityConfig::mediators() {
  mediatorMap->map<DriverForumScreen>().toMediator<DriverForumScreenMediator>();
}

}  // namespace app
