/*
 * Supplies the two row types to the shared two-column picker and fills its right column from a
 * chosen group.
 */
#include "app/module/interactive/DriverForumScreen.h"

#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/interactive/CommunityForumVO.h"
#include "app/module/interactive/DriverForumChildListItemRenderer.h"
#include "app/module/interactive/DriverForumListItemRenderer.h"

namespace app {

DriverForumScreen::DriverForumScreen()
    : TwoColumnPickerScreen([] { return std::make_shared<DriverForumListItemRenderer>(); },
                            [] { return std::make_shared<DriverForumChildListItemRenderer>(); }) {}

DriverForumScreen::~DriverForumScreen() = default;

// Only the right column's rows change; the screen data that isGroupMode reads is left alone. A
// call before the column exists does nothing.
void DriverForumScreen::setData(const std::shared_ptr<CommunityForumVO>& group) {
  if (!group || !contentList_) return;
  contentList_->setDataProvider(collectionOf(group->sec));
}

}  // namespace app
