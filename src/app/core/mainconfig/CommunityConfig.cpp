#include "app/core/mainconfig/CommunityConfig.h"

#include "app/module/interactive/InteractiveScreen.h"
#include "app/module/interactive/InteractiveScreenMediator.h"

namespace app {

// The mediator rows in mapping order; rows of pages still to be written join in their places: the hot
// categories, board picker, starter's view, editor, search results and hot posts before the frame's row,
// the activities after it.
void CommunityConfig::mediators() {
  mediatorMap->map<InteractiveScreen>().toMediator<InteractiveScreenMediator>();
}

// The command rows in mapping order, each a CommunityEvent type; they join as their commands are written.
void CommunityConfig::commands() {}

}  // namespace app
