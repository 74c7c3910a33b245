#include "app/module/interactive/DriverForumScreen.h"

#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/interactive/CommunityForumVO.h"
#include "app/module/interactive/DriverForumChildListItemRenderer.h"
#include "app/module/interactive/DriverForumListItemRenderer.h"
#include "app/themes/AssetsManager.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/Scale3Image.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {

// Rows differ in height with their sub-boards and the tree comes whole, so every row is laid out.
std::shared_ptr<controls::VerticalLayout> wholeLayout() {
  auto layout = std::make_shared<controls::VerticalLayout>();
  layout->setUseVirtualLayout(false);
  return layout;
}

}  // namespace

DriverForumScreen::DriverForumScreen() = default;

DriverForumScreen::~DriverForumScreen() = default;

void DriverForumScreen::initSprite() {
  list_ = std::make_shared<BaseList>();
  list_->setLayout(wholeLayout());
  list_->setItemRendererFactory([] { return std::make_shared<DriverForumListItemRenderer>(); });
  addChild(list_);

  contentList_ = std::make_shared<BaseList>();
  contentList_->setLayout(wholeLayout());
  contentList_->setItemRendererFactory([] { return std::make_shared<DriverForumChildListItemRenderer>(); });
  addChild(contentList_);

  divider_ = std::make_shared<display::Scale3Image>(
      display::Scale3Textures{AssetsManager::getInstance().getTexture("uiImg", "status-line"), kDividerFirstRegion,
                              kDividerMiddleRegion, display::Direction::Vertical});
  addChild(divider_);
}

void DriverForumScreen::draw() {
  TabScreen::draw();
  const double width = viewportWidth();
  const double height = viewportHeight() - kRoomAround;
  list_->setX(0);
  list_->setWidth(width / 3);
  list_->setHeight(height);
  contentList_->setX(width / 3);
  contentList_->setWidth(width * 2 / 3);
  contentList_->setHeight(height);
  divider_->setX(width / 3 - kDividerGap);
  divider_->setHeight(height);
}

void DriverForumScreen::setData(const std::shared_ptr<CommunityForumVO>& group) {
  if (!group || !contentList_) return;
  contentList_->setDataProvider(collectionOf(group->sec));
}

}  // namespace app
