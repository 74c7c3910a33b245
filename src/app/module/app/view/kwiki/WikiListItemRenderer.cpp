/*
 * Fills a list row from either of two entry types, taking only the title from each. The row's
 * width is fixed at construction and no position depends on the text, so initialize places
 * everything once and commitData only changes the title.
 */
#include "app/module/app/view/kwiki/WikiListItemRenderer.h"

#include "app/core/Data.h"
#include "app/expand/OwnDrawnRow.h"
#include "app/model/app/KwikiListSimpleVO.h"
#include "app/model/app/WikiListItemVO.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

WikiListItemRenderer::WikiListItemRenderer() : width_(Data::getInstance().screenData.viewPort().width) {
  drawsItsOwnTexts(*this, width_, kHeight);
}

WikiListItemRenderer::~WikiListItemRenderer() = default;

void WikiListItemRenderer::initialize() {
  DefaultListItemRenderer::initialize();
  icon_ = std::make_shared<display::Image>(AssetsManager::getInstance().getTexture("mainIcon", "listIcon"));
  icon_->setTouchable(false);
  icon_->setPosition(kIconX, kIconY);
  addChild(icon_);
  title_ = std::make_shared<controls::Label>();
  title_->setTouchable(false);
  title_->setIsHTML(true);
  addChild(title_);
  // After the theme has styled the label on its addition, so that the row's own format stays.
  if (auto format = FontManager::getInstance().getTextFormatByName(FontManager::BLACK_LIST_TITLE_TEXTFORMAT))
    title_->setTextFormat(*format);
  title_->setPosition(kTitleX, kTitleY);
  // In a viewport 640 wide the title is 560 wide and runs from 60 to 620, leaving 20 free at the
  // right.
  title_->setWidth(width_ - kTitleWidthInset);
}

void WikiListItemRenderer::commitData() {
  DefaultListItemRenderer::commitData();
  // A commit that comes before initialize has no label to fill.
  if (!title_) return;
  const auto item = data();
  // The two types are tried in turn, as one row class serves both lists. An entry that lacks a
  // title empties the label.
  if (auto featured = item.as<WikiListItemVO>()) {
    title_->setText(featured->title.value_or(""));
  } else if (auto entry = item.as<KwikiListSimpleVO>()) {
    title_->setText(entry->title.value_or(""));
  }
}

}  // namespace app
