/*
 * Shows one name per row, in a format that follows the selection. The label starts with a text
 * from the language table, commitData() replaces it with the name of the row's data, and draw()
 * centres it vertically.
 */
#include "app/module/app/view/breakrule/BreakRuleListItemRenderer.h"

#include "app/core/Data.h"
#include "app/expand/OwnDrawnRow.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "platform/controls/Label.h"

namespace app {

namespace controls = platform::controls;

// The width is a third of the viewport, 320 for one of 960. It is read once, so rows that exist
// already do not follow a later change of the viewport.
BreakRuleListItemRenderer::BreakRuleListItemRenderer()
    : rowWidth_(Data::getInstance().screenData.viewPort().width / 3) {
  drawsItsOwnTexts(*this, rowWidth_, kRowHeight);
}

BreakRuleListItemRenderer::~BreakRuleListItemRenderer() = default;

void BreakRuleListItemRenderer::initialize() {
  DefaultListItemRenderer::initialize();
  name_ = std::make_shared<controls::Label>();
  name_->setTouchable(false);
  name_->setText(AssetsManager::getInstance().getLanguage("10000062"));
  addChild(name_);
  applyFormat();
}

void BreakRuleListItemRenderer::setIsSelected(bool selected) {
  DefaultListItemRenderer::setIsSelected(selected);
  applyFormat();
}

// A selection may arrive before the label exists; initialize() therefore calls this again once it
// has made the label.
void BreakRuleListItemRenderer::applyFormat() {
  if (!name_) return;
  const auto name = isSelected() ? FontManager::BLACK_TEXTFORMAT1 : FontManager::GRAY_TEXTFORMAT1;
  if (auto format = FontManager::getInstance().getTextFormatByName(name)) name_->setTextFormat(*format);
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void BreakRuleListItemRenderer::commitData() {
  DefaultListItemRenderer::commitData();
  if (!name_) return;
  const auto province = data();
  // Data that is no object leaves the text as it was, while an object without a name empties it.
  if (!province.isObject()) return;
  const auto name = province.get("name");
  name_->setText(name.isNullish() ? std::string() : name.toString());
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void BreakRuleListItemRenderer::draw() {
  DefaultListItemRenderer::draw();
  if (!name_) return;
  // The height is current only after validation; a label 25 high then sits at (85 - 25) / 2 = 30.
  name_->validate();
  name_->setPosition(kTextX, (kRowHeight - name_->height()) / 2);
}

}  // namespace app
