/*
 * Places two lists side by side with a divider between them. The constructor only stores the row
 * factories; initSprite() builds the lists and the divider, and draw() sizes them without null
 * checks, so initSprite() must have run first.
 */
#include "app/expand/TwoColumnPickerScreen.h"

#include "app/expand/BaseList.h"
#include "app/themes/AssetsManager.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/Scale3Image.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {

// Each call makes a new layout, so the two columns never share one.
std::shared_ptr<controls::VerticalLayout> wholeLayout() {
  auto layout = std::make_shared<controls::VerticalLayout>();
  layout->setUseVirtualLayout(false);
  return layout;
}

}  // namespace

TwoColumnPickerScreen::TwoColumnPickerScreen(RowFactory leftRows, RowFactory rightRows)
    : leftRows_(std::move(leftRows)), rightRows_(std::move(rightRows)) {}

TwoColumnPickerScreen::~TwoColumnPickerScreen() = default;

void TwoColumnPickerScreen::initSprite() {
  list_ = std::make_shared<BaseList>();
  list_->setLayout(wholeLayout());
  list_->setItemRendererFactory(leftRows_);
  addChild(list_);

  contentList_ = std::make_shared<BaseList>();
  contentList_->setLayout(wholeLayout());
  contentList_->setItemRendererFactory(rightRows_);
  addChild(contentList_);

  divider_ = std::make_shared<display::Scale3Image>(
      display::Scale3Textures{AssetsManager::getInstance().getTexture("uiImg", "status-line"), kDividerFirstRegion,
                              kDividerMiddleRegion, display::Direction::Vertical});
  // Added last, the divider is drawn over both lists.
  addChild(divider_);
}

void TwoColumnPickerScreen::draw() {
  TabScreen::draw();
  // For a viewport of 960 by 1136, the left list is 320 wide, the right one starts at 320 and is
  // 640 wide, the divider stands at 313, and all are 744 high.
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

}  // namespace app
