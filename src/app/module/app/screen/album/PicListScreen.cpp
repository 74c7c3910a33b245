/*
 * Builds one album's page in two stages: initialize creates the title, the two buttons and the
 * tiled list as children, and draw places them from the viewport's current size. The horizontal
 * layout runs from the right edge leftwards, so a button's place depends on the one set before it
 * and the title gets what is left. No tap handlers are attached to the buttons here; the accessors
 * hand them out for that.
 */
#include "app/module/app/screen/album/PicListScreen.h"

#include "app/expand/BaseList.h"
#include "app/module/app/view/album/PicListItemRenderer.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/TiledRowsLayout.h"

namespace app {

namespace controls = platform::controls;

namespace {

std::shared_ptr<controls::Button> headButton(const char* label, const char* name) {
  auto button = std::make_shared<controls::Button>();
  button->setStyleName(MyTheme::RED_BIG_BTN);
  button->setName(name);
  button->setLabel(label);
  return button;
}

}  // namespace

PicListScreen::PicListScreen() : TabTopScreen(false) {}

PicListScreen::~PicListScreen() = default;

void PicListScreen::initialize() {
  photoListTitle_ = std::make_shared<controls::Label>();
  if (auto format = FontManager::getInstance().getTextFormatByName(FontManager::BLU_BIG_TITLE_TEXTFORMAT))
    photoListTitle_->setTextFormat(*format);
  // Text set on this label is read as markup from here on.
  photoListTitle_->setIsHTML(true);
  photoListTitle_->setName("photoListTitle");
  addChild(photoListTitle_);
  editbtn_ = headButton(kEditLabel, "editbtn");
  addChild(editbtn_);
  deltaBtn_ = headButton(kDeleteLabel, "deltaBtn");
  addChild(deltaBtn_);
  auto layout = std::make_shared<controls::TiledRowsLayout>();
  layout->setUseSquareTiles(false);
  layout->setGap(kTileGap);
  addList(nullptr, [] { return std::make_shared<PicListItemRenderer>(); }, layout, true);
  // A tap on a picture opens nothing: the tiles' buttons act.
  _list->setIsSelectable(false);
  TabTopScreen::initialize();
}

void PicListScreen::draw() {
  TabTopScreen::draw();
  // With a viewport 640 wide, the delete button starts at 640 - 20 - 110 = 510, the edit button at
  // 510 - 10 - 110 = 390, and the title is 390 - 20 - 10 = 360 wide. Setting the edit button first
  // would use a stale position.
  const double width = viewportWidth();
  deltaBtn_->setSize(kButtonWidth, kButtonHeight);
  deltaBtn_->setPosition(width - kRightMargin - kButtonWidth, kButtonTop);
  editbtn_->setSize(kButtonWidth, kButtonHeight);
  editbtn_->setPosition(deltaBtn_->x() - kButtonGap - kButtonWidth, kButtonTop);
  photoListTitle_->setWidth(editbtn_->x() - kTitleLeft - kButtonGap);
  photoListTitle_->setPosition(kTitleLeft, kTitleTop);
  if (!_list) return;
  _list->setY(kListTop);
  _list->setHeight(viewportHeight() - kRoomAround);
}

}  // namespace app
