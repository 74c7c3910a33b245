/*
 * Shows a sideways paged picture list with a page indicator and keeps both on the same page. The
 * constructor builds and wires the two children; draw() sizes the list first, because the
 * indicator's page count comes from the list's scroll range. Events then run both ways: a scroll
 * sets the indicator's index, and an indicator change scrolls the list, where comparing the two
 * indexes breaks the circle.
 */
#include "app/expand/PagedPictureBanner.h"

#include <cmath>

#include "app/core/Data.h"
#include "app/expand/BaseList.h"
#include "platform/controls/PageIndicator.h"
#include "platform/controls/TiledRowsLayout.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

PagedPictureBanner::PagedPictureBanner(double height, double indicatorTop, controls::List::ItemRendererFactory rows,
                                       int emptyPages, std::optional<IndicatorSpacing> spacing)
    : width_(Data::getInstance().screenData.viewPort().width),
      height_(height),
      indicatorTop_(indicatorTop),
      spacing_(spacing) {
  setSize(width_, height_);

  auto layout = std::make_shared<controls::TiledRowsLayout>();
  layout->setPaging(controls::TiledRowsLayout::Paging::Horizontal);
  layout->setUseSquareTiles(false);
  layout->setHorizontalAlign(controls::HorizontalAlign::Left);
  layout->setTileHorizontalAlign(controls::HorizontalAlign::Center);

  homeImageList_ = std::make_shared<BaseList>(false);
  homeImageList_->setLayout(layout);
  homeImageList_->setSnapToPages(true);
  homeImageList_->setHasElasticEdges(false);
  homeImageList_->setItemRendererFactory(std::move(rows));
  homeImageList_->addEventListener(display::Event::SCROLL, this, &PagedPictureBanner::onListScroll);
  addChild(homeImageList_);

  pageIndicator_ = std::make_shared<controls::PageIndicator>();
  pageIndicator_->setDirection(display::Direction::Horizontal);
  pageIndicator_->setPageCount(emptyPages);
  pageIndicator_->addEventListener(display::Event::CHANGE, this, &PagedPictureBanner::onIndicatorChange);
  addChild(pageIndicator_);
}

PagedPictureBanner::~PagedPictureBanner() = default;

void PagedPictureBanner::draw() {
  BaseControl::draw();
  homeImageList_->setSize(width_, height_);
  // The scroll range read below has to belong to the new size and the current items, so the list
  // is laid out first.
  homeImageList_->validate();
  // An empty banner keeps the count it started with.
  const auto& items = homeImageList_->dataProvider();
  // The range is the content's width less one page: three pictures at a width of 640 scroll up to
  // 1280, and 1280 / 640 + 1 gives 3 pages. Rounding up counts a last page that is only partly
  // filled.
  if (items && !items->isEmpty())
    pageIndicator_->setPageCount(int(std::ceil(homeImageList_->maxHorizontalScrollPosition() / width_)) + 1);
  // Set here rather than at construction: the theme styles the indicator when it reaches the stage.
  if (spacing_) {
    pageIndicator_->setGap(spacing_->gap);
    pageIndicator_->setPadding(spacing_->padding);
  }
  pageIndicator_->setWidth(width_);
  pageIndicator_->setY(indicatorTop_);
  pageIndicator_->validate();
  setSizeInternal(width_, height_);
}

void PagedPictureBanner::onListScroll(display::Event&) {
  pageIndicator_->setSelectedIndex(homeImageList_->horizontalPageIndex());
}

void PagedPictureBanner::onIndicatorChange(display::Event&) {
  // The list's own scroll moving the indicator ends here; only a tap on the indicator moves the list.
  if (pageIndicator_->selectedIndex() != homeImageList_->horizontalPageIndex())
    homeImageList_->scrollToPageIndex(pageIndicator_->selectedIndex(), 0, kIndicatorScrollSeconds);
}

}  // namespace app
