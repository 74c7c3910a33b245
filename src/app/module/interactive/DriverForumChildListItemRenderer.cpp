/*
 * Draws a board row whose height depends on its sub-boards. The constructor builds a name, a
 * count, a nested list and a line once, and commitData sets them again for the board at hand,
 * showing either the count or the nested list. A selection in the nested list leaves the row as a
 * bubbling event, so a listener further up needs no access to the list itself.
 */
#include "app/module/interactive/DriverForumChildListItemRenderer.h"

#include "app/core/Data.h"
#include "app/expand/MyLabel.h"
#include "app/expand/VoCollection.h"
#include "app/model/interactive/CommunityForumSecVO.h"
#include "app/module/interactive/DriverForumChildThdListItemRenderer.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/utils/StringUtil.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

namespace {
constexpr double kCountWidth = 150;
constexpr double kTextHeight = 40;
}  // namespace

DriverForumChildListItemRenderer::DriverForumChildListItemRenderer() {
  width_ = Data::getInstance().screenData.viewPort().width * 2 / 3;
  auto& fonts = FontManager::getInstance();
  name_ = std::make_shared<MyLabel>();
  if (auto format = fonts.getTextFormatByName(FontManager::GRAY_TEXTFORMAT1)) name_->setTextFormat(*format);
  name_->setX(kTextLeft);
  addChild(name_);
  auto countFormat = fonts.getTextFormatByName(FontManager::GRAY_TEXTFORMAT3);
  count_ = std::make_shared<display::TextField>(kCountWidth, kTextHeight, "",
                                                countFormat ? *countFormat : display::TextFormat{});
  // The text starts 160 from the right edge and is 150 wide, which leaves 10 free; vertically it
  // sits at (80 - 40) / 2 = 20.
  count_->setX(width_ - kCountRight);
  count_->setY((kTopHeight - kTextHeight) / 2);
  addChild(count_);

  subList_ = std::make_shared<controls::List>();
  // Every sub-board row is laid out at once, so the row's height is known.
  auto layout = std::make_shared<controls::VerticalLayout>();
  layout->setUseVirtualLayout(false);
  subList_->setLayout(layout);
  subList_->setItemRendererFactory([] { return std::make_shared<DriverForumChildThdListItemRenderer>(); });
  subList_->setY(kTopHeight);
  subList_->setWidth(width_);
  subList_->setHeight(0);
  subList_->addEventListener(display::Event::CHANGE, this, &DriverForumChildListItemRenderer::onSubChange);
  addChild(subList_);

  line_ = std::make_shared<display::Image>(AssetsManager::getInstance().getTexture("uiImg", "status-rightList-bg"));
  line_->setWidth(width_);
  addChild(line_);
  setWidth(width_);
  setHeight(kTopHeight);
}

DriverForumChildListItemRenderer::~DriverForumChildListItemRenderer() = default;

void DriverForumChildListItemRenderer::commitData() {
  auto board = data().as<CommunityForumSecVO>();
  // Both cases are set in full below, so a row that is given another board keeps nothing of the
  // one before.
  const bool hasSubBoards = board && board->thd && !board->thd->empty();
  name_->setText(board && board->name ? *board->name : AssetsManager::getInstance().getLanguage("10000062"));
  // A board with sub-boards has the row's whole width for its name (no count beside it).
  // A label far wider than the screen would be drawn from a scaled-down texture, blurred.
  name_->setWidth(hasSubBoards ? width_ - kTextLeft : kNameWidth);
  // The label must be laid out with its new text and width before its height is read for centring;
  // a label 30 high lands at y = 25.
  name_->validate();
  name_->setY((kTopHeight - name_->height()) / 2);
  count_->setVisible(!hasSubBoards);
  count_->setText(StringUtil::substitute(AssetsManager::getInstance().getLanguage("10000063"),
                                         {platform::runtime::Value(board ? board->threads : 0)}));
  // Three sub-boards take 3 * 60 = 180, which makes the whole row 260 high; a board without any
  // stays at 80.
  const double subHeight = hasSubBoards ? double(board->thd->size()) * DriverForumChildThdListItemRenderer::kHeight : 0;
  subList_->setDataProvider(hasSubBoards ? collectionOf(board->thd) : nullptr);
  subList_->setHeight(subHeight);
  subList_->setVisible(hasSubBoards);
  const double height = kTopHeight + subHeight;
  // The line lies inside the row's height, its lower edge on the row's bottom.
  line_->setY(height - line_->height());
  setHeight(height);
}

void DriverForumChildListItemRenderer::onSubChange(display::Event&) {
  const auto item = subList_->selectedItem();
  // A change that leaves nothing selected, as when the rows are replaced, is not announced.
  if (item.isNullish()) return;
  dispatchEventWith(SUB_BOARD_SELECTED, true, item);
}

}  // namespace app
