/*
 * Shows a part's name and price on a row of full width. commitData writes both texts and requests
 * a layout, and draw then places the labels at fixed offsets.
 */
#include "app/module/app/view/part/AccessoriesSearchListItemRenderer.h"

#include "app/core/Data.h"
#include "app/expand/OwnDrawnRow.h"
#include "app/model/PartInfoVO.h"
#include "app/themes/FontManager.h"
#include "platform/controls/Label.h"

namespace app {

namespace controls = platform::controls;

AccessoriesSearchListItemRenderer::AccessoriesSearchListItemRenderer() : rowWidth_(drawsItsOwnTextsFullWidth(*this, kRowHeight)) {}

AccessoriesSearchListItemRenderer::~AccessoriesSearchListItemRenderer() = default;

std::string AccessoriesSearchListItemRenderer::priceText(const PartInfoVO& part) {
  // Only the currency sign and the amount are bold and grey; the caption before them keeps the
  // label's own format. A part without a price still shows the caption and the sign.
  std::string text = "含税价:<font color='#666666' ><b>￥";
  text += part.sp_price.value_or("");
  text += "</b></font>";
  return text;
}

void AccessoriesSearchListItemRenderer::initialize() {
  DefaultListItemRenderer::initialize();
  name_ = rowLabel(FontManager::BLACK_LIST_TITLE_TEXTFORMAT, false);
  addChild(name_);
  price_ = rowLabel(FontManager::GRAY_TEXTFORMAT2, true);
  addChild(price_);
}

void AccessoriesSearchListItemRenderer::commitData() {
  DefaultListItemRenderer::commitData();
  if (!name_) return;
  auto part = data().as<PartInfoVO>();
  // Data that is not a part blanks both labels, so a reused row keeps no old text.
  name_->setText(part ? part->sp_name.value_or("") : "");
  price_->setText(part ? priceText(*part) : "");
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void AccessoriesSearchListItemRenderer::draw() {
  DefaultListItemRenderer::draw();
  if (!name_) return;
  name_->validate();
  name_->setPosition(kNameX, kNameY);
  price_->validate();
  // This is the price's left edge, 410 on a row 640 wide, whatever the length of the price.
  price_->setPosition(rowWidth_ - kPriceFromRight, kPriceY);
}

}  // namespace app
