#include "app/module/interactive/MallSortScreen.h"

#include "app/expand/BaseList.h"
#include "app/expand/VoCollection.h"
#include "app/model/interactive/MallCateVO.h"
#include "app/module/interactive/MallCateChildListItemRenderer.h"
#include "app/module/interactive/MallCateListItemRenderer.h"
#include "app/themes/AssetsManager.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/Scale3Image.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {

// The columns are short and come whole: every row gets a view, none is recycled.
std::shared_ptr<controls::VerticalLayout> wholeLayout() {
  auto layout = std::make_shared<controls::VerticalLayout>();
  layout->setUseVirtualLayout(false);
  return layout;
}

}  // namespace

MallSortScreen::MallSortScreen() = default;

MallSortScreen::~MallSortScreen() = default;

void MallSortScreen::initSprite() {
  list_ = std::make_shared<BaseList>();
  list_->setLayout(wholeLayout());
  list_->setItemRendererFactory([] { return std::make_shared<MallCateListItemRenderer>(); });
  addChild(list_);

  contentList_ = std::make_shared<BaseList>();
  contentList_->setLayout(wholeLayout());
  contentList_->setItemRendererFactory([] { return std::make_shared<MallCateChildListItemRenderer>(); });
  addChild(contentList_);

  divider_ = std::make_shared<display::Scale3Image>(
      display::Scale3Textures{AssetsManager::getInstance().getTexture("uiImg", "status-line"), kDividerFirstRegion,
                              kDividerMiddleRegion, display::Direction::Vertical});
  addChild(divider_);
}

void MallSortScreen::draw() {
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

void MallSortScreen::setData(const std::shared_ptr<MallCateVO>& category) {
  if (!category || !contentList_) return;
  // An unset list of sub-categories gives an empty column, which shows the no-records label.
  contentList_->setDataProvider(collectionOf(category->children));
}

}  // namespace app
