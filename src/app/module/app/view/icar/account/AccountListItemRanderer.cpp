/*
 * Draws a cost category tile, taking its look from the category table and its total from the item.
 * initialize stacks background, icon and label in that order, so that the later ones lie on top.
 * commitData looks up the category by the item's type and sets name, colour, icon and text; draw
 * then lays the parts out in the fixed tile width.
 */
#include "app/module/app/view/icar/account/AccountListItemRanderer.h"

#include <cmath>

#include "app/core/Data.h"
#include "app/expand/OwnDrawnRow.h"
#include "app/module/app/screen/icar/account/CostCategory.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

// Half the viewport less 30, so a viewport 640 wide gives a tile of 290.
AccountListItemRanderer::AccountListItemRanderer()
    : tileWidth_(Data::getInstance().screenData.viewPort().width / 2 - 30) {
  drawsItsOwnTexts(*this, tileWidth_, kHeight);
}

AccountListItemRanderer::~AccountListItemRanderer() = default;

// The title is bold on the first line, the total smaller on the second. The title goes into the
// HTML as it is, so markup in it takes effect.
std::string AccountListItemRanderer::labelText(const std::string& title, double value) {
  // A total the overview lacks counts as nothing spent yet.
  const std::string total = Value(std::isnan(value) ? 0.0 : value).toString();
  std::string text = "<font color='#ffffff' ><b>";
  text += title;
  text += "</b></font>\n<font color='#ffffff' size='18'>\t￥";
  text += total;
  text += "</font>";
  return text;
}

void AccountListItemRanderer::initialize() {
  DefaultListItemRenderer::initialize();
  // White is a starting colour; commitData replaces it with the category's.
  background_ = std::make_shared<display::Quad>(tileWidth_, kHeight, display::rgb(0xFFFFFF));
  background_->setTouchable(false);
  addChild(background_);
  icon_ = std::make_shared<display::Image>(AssetsManager::getInstance().getTexture("mainIcon", kDefaultIcon));
  icon_->setTouchable(false);
  addChild(icon_);
  label_ = std::make_shared<controls::Label>();
  if (auto format = FontManager::getInstance().getTextFormatByName(FontManager::BLACK_LIST_TITLE_TEXTFORMAT))
    label_->setTextFormat(*format);
  label_->setIsHTML(true);
  label_->setWordWrap(true);
  label_->setTouchable(false);
  addChild(label_);
}

void AccountListItemRanderer::commitData() {
  DefaultListItemRenderer::commitData();
  if (!label_) return;
  const Value item = data();
  const CostCategory* category = CostCategory::of(item.get("type").toString());
  // A type without a category leaves the tile as it was, its name included.
  if (!category) return;
  // Named by its category, so that a run's dump and script can tell the tiles apart.
  setName(std::string(category->code));
  background_->setColor(display::rgb(category->colour));
  // If the atlas has no such picture, the icon keeps its present texture.
  if (auto texture = AssetsManager::getInstance().getTexture("mainIcon", category->icon)) icon_->setTexture(texture);
  label_->setText(labelText(std::string(category->tileTitle), item.get("value").toNumber()));
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void AccountListItemRanderer::draw() {
  DefaultListItemRenderer::draw();
  if (!label_) return;
  background_->setWidth(tileWidth_);
  background_->setHeight(kHeight);
  icon_->setPosition(tileWidth_ - kIconRight, kTop);
  label_->setPosition(kTextX, kTop);
  // The label ends where the icon begins: in a tile of 290 it is 290 - 80 - 20 = 190 wide from x
  // 20, and the icon stands at 210.
  label_->setWidth(tileWidth_ - kIconRight - kTextX);
}

}  // namespace app
