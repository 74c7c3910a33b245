#include "app/module/news/NewsTitleHotspotSprite.h"

#include <cmath>

#include "app/core/Data.h"
#include "app/expand/BaseList.h"
#include "app/module/news/HotspotListItemRenderer.h"
#include "platform/controls/PageIndicator.h"
#include "platform/controls/TiledRowsLayout.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

// The children exist from construction, so the page can give the carousel data before it is on the stage.
NewsTitleHotspotSprite::NewsTitleHotspotSprite() : width_(Data::getInstance().screenData.viewPort().width) {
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
  homeImageList_->setItemRendererType<HotspotListItemRenderer>();
  homeImageList_->addEventListener(display::Event::SCROLL, this, &NewsTitleHotspotSprite::onListScroll);
  addChild(homeImageList_);

  pageIndicator_ = std::make_shared<controls::PageIndicator>();
  pageIndicator_->setDirection(display::Direction::Horizontal);
  pageIndicator_->setPageCount(0);
  pageIndicator_->addEventListener(display::Event::CHANGE, this, &NewsTitleHotspotSprite::onIndicatorChange);
  addChild(pageIndicator_);
}

NewsTitleHotspotSprite::~NewsTitleHotspotSprite() = default;

void NewsTitleHotspotSprite::draw() {
  BaseControl::draw();
  homeImageList_->setSize(width_, HEIGHT);
  homeImageList_->validate();
  // An empty carousel has no pages to mark.
  const auto& items = homeImageList_->dataProvider();
  if (items && !items->isEmpty())
    pageIndicator_->setPageCount(int(std::ceil(homeImageList_->maxHorizontalScrollPosition() / width_)) + 1);
  pageIndicator_->setWidth(width_);
  pageIndicator_->setY(kIndicatorTop);
  pageIndicator_->validate();
  setSizeInternal(width_, HEIGHT);
}

void NewsTitleHotspotSprite::onListScroll(display::Event&) {
  pageIndicator_->setSelectedIndex(homeImageList_->horizontalPageIndex());
}

void NewsTitleHotspotSprite::onIndicatorChange(display::Event&) {
  // A tap on the indicator moves the carousel; the carousel's own scroll moving the indicator ends here.
  if (pageIndicator_->selectedIndex() != homeImageList_->horizontalPageIndex())
    homeImageList_->scrollToPageIndex(pageIndicator_->selectedIndex(), 0, kIndicatorScrollSeconds);
}

}  // namespace app
