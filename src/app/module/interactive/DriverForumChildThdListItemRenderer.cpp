/*
 * Draws one sub-board row of fixed height. The constructor places the name and the count, and
 * commitData refills both for each item. A missing board gives the placeholder name and a count of
 * 0.
 */
#include "app/module/interactive/DriverForumChildThdListItemRenderer.h"

#include "app/core/Data.h"
#include "app/expand/MyLabel.h"
#include "app/model/interactive/CommunityForumSecThdVO.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/utils/StringUtil.h"
#include "platform/display/TextField.h"

namespace app {

namespace display = platform::display;

namespace {
constexpr double kCountWidth = 150;
constexpr double kTextHeight = 40;
}  // namespace

DriverForumChildThdListItemRenderer::DriverForumChildThdListItemRenderer() {
  // This is the same two thirds of the viewport that the enclosing board row takes, so the counts
  // of both kinds of row start at the same x.
  const double width = Data::getInstance().screenData.viewPort().width * 2 / 3;
  auto& fonts = FontManager::getInstance();
  name_ = std::make_shared<MyLabel>();
  if (auto format = fonts.getTextFormatByName(FontManager::BLACK_TEXTFORMAT)) name_->setTextFormat(*format);
  name_->setX(kTextLeft);
  addChild(name_);
  auto countFormat = fonts.getTextFormatByName(FontManager::BLACK_RIGHT_TEXTFORMAT);
  count_ = std::make_shared<display::TextField>(kCountWidth, kTextHeight, "",
                                                countFormat ? *countFormat : display::TextFormat{});
  count_->setX(width - kCountRight);
  // A text 40 high in a row of 60 sits at y = 10.
  count_->setY((kHeight - kTextHeight) / 2);
  addChild(count_);
  setWidth(width);
  setHeight(kHeight);
}

DriverForumChildThdListItemRenderer::~DriverForumChildThdListItemRenderer() = default;

void DriverForumChildThdListItemRenderer::commitData() {
  auto board = data().as<CommunityForumSecThdVO>();
  name_->setText(board && board->name ? *board->name : AssetsManager::getInstance().getLanguage("10000062"));
  name_->setWidth(kNameWidth);
  // The height read on the next line is that of the new text only after this layout pass; a label
  // 30 high is then placed at y = 15.
  name_->validate();
  name_->setY((kHeight - name_->height()) / 2);
  count_->setText(StringUtil::substitute(AssetsManager::getInstance().getLanguage("10000063"),
                                         {platform::runtime::Value(board ? board->threads : 0)}));
}

}  // namespace app
