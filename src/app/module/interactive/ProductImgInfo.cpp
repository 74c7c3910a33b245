#include "app/module/interactive/ProductImgInfo.h"

#include <algorithm>

#include "app/core/Data.h"
#include "app/expand/BaseList.h"
#include "app/module/interactive/GoodsDetailsImageListItemRenderer.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Button.h"
#include "platform/controls/TiledRowsLayout.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

// The children exist from construction, so an owner can give the pager pictures before it is on the stage.
ProductImgInfo::ProductImgInfo() : width_(Data::getInstance().screenData.viewPort().width) {
  setSize(width_, kBandHeight);

  auto layout = std::make_shared<controls::TiledRowsLayout>();
  layout->setPaging(controls::TiledRowsLayout::Paging::Horizontal);
  layout->setUseSquareTiles(false);
  layout->setHorizontalAlign(controls::HorizontalAlign::Left);

  imageList_ = std::make_shared<BaseList>(false);
  imageList_->setLayout(layout);
  imageList_->setSnapToPages(true);
  imageList_->setHasElasticEdges(false);
  imageList_->setIsSelectable(false);
  imageList_->setItemRendererType<GoodsDetailsImageListItemRenderer>();
  imageList_->addEventListener(display::Event::SCROLL, this, &ProductImgInfo::onListScroll);
  addChild(imageList_);

  leftBtn_ = std::make_shared<controls::Button>();
  leftBtn_->setStyleName(MyTheme::LEFT_BTN);
  leftBtn_->addEventListener(display::Event::TRIGGERED, this, &ProductImgInfo::onLeft);
  addChild(leftBtn_);
  rightBtn_ = std::make_shared<controls::Button>();
  rightBtn_->setStyleName(MyTheme::RIGHT_BTN);
  rightBtn_->addEventListener(display::Event::TRIGGERED, this, &ProductImgInfo::onRight);
  addChild(rightBtn_);
}

ProductImgInfo::~ProductImgInfo() = default;

int ProductImgInfo::pageCount() const {
  const auto& items = imageList_->dataProvider();
  return items ? int(items->length()) : 0;
}

void ProductImgInfo::draw() {
  BaseControl::draw();
  imageList_->setSize(width_, LISTHEIGHT);
  imageList_->setY((kBandHeight - LISTHEIGHT) / 2);
  imageList_->validate();
  leftBtn_->validate();
  rightBtn_->validate();
  leftBtn_->setX(kButtonInset);
  leftBtn_->setY((kBandHeight - leftBtn_->height()) / 2);
  rightBtn_->setX(width_ - kButtonInset - rightBtn_->width());
  rightBtn_->setY((kBandHeight - rightBtn_->height()) / 2);
  setSizeInternal(width_, kBandHeight);
}

void ProductImgInfo::onListScroll(display::Event&) { current_ = imageList_->horizontalPageIndex(); }

// The list may hold fewer pictures than when it last scrolled (another product's): count from its last page then.
void ProductImgInfo::onLeft(display::Event&) { turnTo(std::min(current_, pageCount() - 1) - 1); }

void ProductImgInfo::onRight(display::Event&) { turnTo(std::min(current_, pageCount() - 1) + 1); }

void ProductImgInfo::turnTo(int page) {
  // Past either end the page stays where it is; an empty pager has no page to turn to.
  if (page < 0 || page >= pageCount()) return;
  imageList_->scrollToPageIndex(page, 0, kTurnSeconds);
}

}  // namespace app
