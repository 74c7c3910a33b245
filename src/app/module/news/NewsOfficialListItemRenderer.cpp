/*
 * Lays out a news row on top of the default list item renderer. The constructor fixes the row's
 * size, initialize() makes the parts, commitData() fills them from the row's item, and draw()
 * places them. The parts do not exist before initialize(), so the two later steps return early
 * until the title is there.
 */
#include "app/module/news/NewsOfficialListItemRenderer.h"

#include "app/core/Data.h"
#include "app/expand/MyLabel.h"
#include "app/model/news/NewsSimpleVO.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "platform/display/Image.h"

namespace app {

namespace display = platform::display;

NewsOfficialListItemRenderer::NewsOfficialListItemRenderer()
    : width_(Data::getInstance().screenData.viewPort().width) {
  // The base renderer's own label gets an empty text, because the row shows its title in title_
  // instead.
  setLabelFunction([](const platform::runtime::Value&) { return std::string(); });
  setSize(width_, kHeight);
}

void NewsOfficialListItemRenderer::initialize() {
  DefaultListItemRenderer::initialize();
  auto& assets = AssetsManager::getInstance();
  listIcon_ = std::make_shared<display::Image>(assets.getTexture("mainIcon", "listIcon"));
  listIcon_->setTouchable(false);
  addChild(listIcon_);

  title_ = std::make_shared<MyLabel>();
  title_->setTouchable(false);
  addChild(title_);
  // After the theme has styled the label on its addition, so that the row's own format stays.
  if (auto format = FontManager::getInstance().getTextFormatByName(FontManager::BLACK_TEXTFORMAT))
    title_->setTextFormat(*format);

  newIcon_ = std::make_shared<display::Image>(assets.getTexture("mainIcon", "newIcon"));
  newIcon_->setTouchable(false);
  newIcon_->setVisible(false);
  addChild(newIcon_);
}

void NewsOfficialListItemRenderer::commitData() {
  DefaultListItemRenderer::commitData();
  if (!title_) return;
  auto vo = data().as<NewsSimpleVO>();
  // A row without an item, or an item without a title, clears the text, so nothing stays from what
  // the row showed before.
  title_->setText(vo && vo->title ? *vo->title : std::string());
  title_->setWidth(width_ - kTitleWidthInset);
  newIcon_->setVisible(vo && vo->is_new == 1);
}

void NewsOfficialListItemRenderer::draw() {
  DefaultListItemRenderer::draw();
  if (!title_) return;
  const double h = height();
  listIcon_->setX(kIconLeft);
  listIcon_->setY((h - listIcon_->height()) / 2);
  // The label must be measured before its height is used for centring and before the row is
  // placed. With an icon 30 wide, the title starts at 24 + 30 + 20 = 74.
  title_->validate();
  title_->setX(listIcon_->x() + listIcon_->width() + kTitleGap);
  title_->setY((h - title_->height()) / 2);
  newIcon_->setX(width() - kNewMarkRight - newIcon_->width());
  newIcon_->setY((h - newIcon_->height()) / 2);
}

}  // namespace app
