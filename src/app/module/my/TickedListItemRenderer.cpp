/*
 * Keeps a row's check box in step with its page. commitData copies the page's tick into the box,
 * and onCheckChange carries a tap back to the page; showingRecord_ is set during the first so that
 * it does not set off the second. The row stores no tick of its own beyond the box.
 */
#include "app/module/my/TickedListItemRenderer.h"

#include "app/expand/OwnDrawnRow.h"
#include "app/module/my/ITickedRows.h"
#include "platform/base/Event.h"
#include "platform/controls/Check.h"

namespace app {

namespace display = platform::display;

TickedListItemRenderer::TickedListItemRenderer(ITickedRows* page, double rowWidth, double rowHeight, double checkSize,
                                               std::shared_ptr<display::Texture> texture, double imgWidth,
                                               double imgHeight)
    : LoadImgDefaultListItemRenderer(std::move(texture), imgWidth, imgHeight),
      rowWidth_(rowWidth),
      rowHeight_(rowHeight),
      page_(page),
      checkSize_(checkSize) {
  drawsItsOwnTexts(*this, rowWidth_, rowHeight_);
}

TickedListItemRenderer::~TickedListItemRenderer() = default;

// False until initialize has made the check box.
bool TickedListItemRenderer::checkable() const { return check_ && check_->isSelected(); }

void TickedListItemRenderer::showStatus() {
  // A row without a record hides its box even in edit mode.
  if (check_) check_->setVisible(page_ && page_->editing() && !data().isNullish());
}

void TickedListItemRenderer::initialize() {
  LoadImgDefaultListItemRenderer::initialize();
  check_ = std::make_shared<platform::controls::Check>();
  check_->setVisible(false);
  check_->addEventListener(display::Event::CHANGE, this, &TickedListItemRenderer::onCheckChange);
  addChild(check_);
}

void TickedListItemRenderer::commitData() {
  LoadImgDefaultListItemRenderer::commitData();
  if (!check_) return;
  // Setting the tick of the record now shown is no tap of the member's.
  showingRecord_ = true;
  check_->setIsSelected(page_ && !data().isNullish() && page_->isTicked(data()));
  showingRecord_ = false;
  showStatus();
}

void TickedListItemRenderer::draw() {
  LoadImgDefaultListItemRenderer::draw();
  placeCheck();
}

void TickedListItemRenderer::placeCheck() {
  if (!check_) return;
  // A size of 0 leaves the box as its style makes it.
  if (checkSize_ > 0) {
    check_->setWidth(checkSize_);
    check_->setHeight(checkSize_);
  }
  check_->validate();
  // With a row of 600 by 120 and a box of 40, x is 600 - 20 - 40 = 540 and y is (120 - 40) / 2 =
  // 40.
  check_->setX(rowWidth_ - kCheckRightMargin - check_->width());
  check_->setY((rowHeight_ - check_->height()) / 2);
}

void TickedListItemRenderer::onCheckChange(display::Event&) {
  if (showingRecord_ || !page_ || data().isNullish()) return;
  page_->setTicked(data(), check_->isSelected());
}

}  // namespace app
