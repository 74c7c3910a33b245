/*
 * Sets up a row of the picker's left column entirely in its constructor, with text formats for
 * each state, a label function and a fixed size. It is a third of the viewport wide, which leaves
 * the other two thirds to the board rows.
 */
#include "app/module/interactive/DriverForumListItemRenderer.h"

#include "app/core/Data.h"
#include "app/model/interactive/CommunityForumVO.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"

namespace app {

namespace controls = platform::controls;

DriverForumListItemRenderer::DriverForumListItemRenderer() {
  auto& fonts = FontManager::getInstance();
  // A format that is not found leaves its two states with the format they had.
  if (auto gray = fonts.getTextFormatByName(FontManager::GRAY_TEXTFORMAT1)) {
    setTextFormat(State::Up, *gray);
    setTextFormat(State::Down, *gray);
  }
  if (auto black = fonts.getTextFormatByName(FontManager::BLACK_TEXTFORMAT1)) {
    setTextFormat(State::Selected, *black);
    setTextFormat(State::SelectedDown, *black);
  }
  // The label is worked out from the item alone, so a group without a name shows the placeholder
  // too.
  setLabelFunction([](const platform::runtime::Value& item) {
    auto group = item.as<CommunityForumVO>();
    return group && group->name ? *group->name : AssetsManager::getInstance().getLanguage(kPlaceholderId);
  });
  setHorizontalAlign(controls::HorizontalAlign::Left);
  setPaddingLeft(kTextLeft);
  setWidth(Data::getInstance().screenData.viewPort().width / 3);
  setHeight(kHeight);
}

}  // namespace app
