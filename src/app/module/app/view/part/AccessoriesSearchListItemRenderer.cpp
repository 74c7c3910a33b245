#include "app/module/app/view/part/AccessoriesSearchListItemRenderer.h"

#include "app/core/Data.h"
#include "app/expand/OwnDrawnRow.h"
#include "app/model/PartInfoVO.h"
#include "app/themes/FontManager.h"
#include "platform/controls/Label.h"

namespace app {

namespace controls = platform::controls;

namespace {

std::shared_ptr<controls::Label> makeLabel(std::string_view formatName, bool html) {
  auto label = std::make_shared<controls::Label>();
  if (auto format = FontManager::getInstance().getTextFormatByName(formatName)) label->setTextFormat(*format);
  label->setIsHTML(html);
  label->setTouchable(false);
  return label;
}

}  // namespace

AccessoriesSearchListItemRenderer::AccessoriesSearchListItemRenderer()
    : rowWidth_(Data::getInstance().screenData.viewPort().width) {
  drawsItsOwnTexts(*this, rowWidth_, kRowHeight);
}

AccessoriesSearchListItemRenderer::~AccessoriesSearchListItemRenderer() = default;

std::string AccessoriesSearchListItemRenderer::priceText(const PartInfoVO& part) {
  std::string text = "含税价:<font color='#666666' ><b>￥";
  text += part.sp_price.value_or("");
  text += "</b></font>";
  return text;
}

void AccessoriesSearchListItemRenderer::initialize() {
  DefaultListItemRenderer::initialize();
  name_ = makeLabel(FontManager::BLACK_LIST_TITLE_TEXTFORMAT, false);
  addChild(name_);
  price_ = makeLabel(FontManager::GRAY_TEXTFORMAT2, true);
  addChild(price_);
}

void AccessoriesSearchListItemRenderer::commitData() {
  DefaultListItemRenderer::commitData();
  if (!name_) return;
  auto part = data().as<PartInfoVO>();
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
  price_->setPosition(rowWidth_ - kPriceFromRight, kPriceY);
}

}  // namespace app
