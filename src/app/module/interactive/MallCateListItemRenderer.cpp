/*
 * Configures the category row wholly in its constructor; later changes of item or state only pick
 * among the formats and the label function set here.
 */
#include "app/module/interactive/MallCateListItemRenderer.h"

#include "app/core/Data.h"
#include "app/model/interactive/MallCateVO.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"

namespace app {

namespace controls = platform::controls;

MallCateListItemRenderer::MallCateListItemRenderer() {
  auto& fonts = FontManager::getInstance();
  if (auto gray = fonts.getTextFormatByName(FontManager::GRAY_TEXTFORMAT1)) {
    // If the theme lacks this format, both unselected states keep what the base class gives them.
    setTextFormat(State::Up, *gray);
    setTextFormat(State::Down, *gray);
  }
  if (auto black = fonts.getTextFormatByName(FontManager::BLACK_TEXTFORMAT1)) {
    // Pressing a selected row uses the same format, so its text stays black under the finger.
    setTextFormat(State::Selected, *black);
    setTextFormat(State::SelectedDown, *black);
  }
  // A plain label: the server's name is shown as text, never read as markup.
  setLabelFunction([](const platform::runtime::Value& item) {
    // No category, or one without a name, falls back to the placeholder.
    auto category = item.as<MallCateVO>();
    return category && category->cat_name ? *category->cat_name
                                          : AssetsManager::getInstance().getLanguage(kPlaceholderId);
  });
  setHorizontalAlign(controls::HorizontalAlign::Left);
  setPaddingLeft(kTextLeft);
  setWidth(Data::getInstance().screenData.viewPort().width / 3);
  setHeight(kHeight);
}

}  // namespace app
