#include "app/module/app/AppHotspotSprite.h"

#include <cmath>

#include "app/core/Data.h"
#include "app/expand/BaseList.h"
#include "app/module/app/AppHotspotListItemRenderer.h"
#include "platform/controls/PageIndicator.h"
#include "platform/controls/TiledRowsLayout.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

// The children exist from construction, so that the mediator can give the banner adverts before it is drawn.
AppHotspotSprite::AppHotspotSprite() : width_(Data::getInstance().screenData.viewPort().width) {
  setSize(width_, HEIGHT);

  auto layout = std::make_shared<controls::TiledRowsLayout>();
  layout->setPaging(controls::TiledRowsLayout::Paging::Horizontal);
  layout->setUseSquareTiles(false);
  layout->setHorizontalAlign(controls::HorizontalAlign::Left);
  layout->setTileHorizontalAlign(controls::HorizontalAlign::Center);

  homeImageList_ = std::make_shared<BaseList>(false);
  homeImageList_->setLayout(layout);
  homeImageList_->setSnapToPages(true);
  homeImageList_->setHasElasticEdges(false);
  homeImageList_->setItemRendererType<AppHotspotListItemRenderer>();
  homeImageList_->addEventListener(display::Event::SCROLL, this, &AppHotspotSprite::onListScroll);
  addChild(homeImageList_);

  pageIndicator_ = std::make_shared<controls::PageIndicator>();
  pageIndicator_->setDirection(display::Direction::Horizontal);
  pageIndicator_->setPageCount(1);
  pageIndicator_->addEventListener(display::Event::CHANGE, this, &AppHotspotSprite::onIndicatorChange);
  addChild(pageIndicator_);
}

AppHotspotSprite::~AppHotspotSprite() = default;

void AppHotspotSprite::draw() {
  BaseControl::draw();
  homeImageList_->setSize(width_, HEIGHT);
  homeImageList_->validate();
  const auto& items = homeImageList_->dataProvider();
  if (items && !items->isEmpty())
    pageIndicator_->setPageCount(int(std::ceil(homeImageList_->maxHorizontalScrollPosition() / width_)) + 1);
  // Set here rather than at construction: the theme styles the indicator when it reaches the stage.
  pageIndicator_->setGap(kIndicatorGap);
  pageIndicator_->setPadding(kIndicatorPadding);
  pageIndicator_->setWidth(width_);
  pageIndicator_->setY(kIndicatorTop);
  pageIndicator_->validate();
  setSizeInternal(width_, HEIGHT);
}

void AppHotspotSprite::onListScroll(display::Event&) {
  pageIndicator_->setSelectedIndex(homeImageList_->horizontalPageIndex());
}

void AppHotspotSprite::onIndicatorChange(display::Event&) {
  // The list's own scroll moving the indicator ends here; only a tap on the indicator moves the list.
  if (pageIndicator_->selectedIndex() != homeImageList_->horizontalPageIndex())
    homeImageList_->scrollToPageIndex(pageIndicator_->selectedIndex(), 0, kIndicatorScrollSeconds);
}

}  // namespace app
