/*
 * Sets up the sub-category row in its constructor, from text format and label function to size and
 * foot line, so that binding an item only has to produce a text.
 */
#include "app/module/interactive/MallCateChildListItemRenderer.h"

#include "app/core/Data.h"
#include "app/model/interactive/MallCateChildVO.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "platform/display/Image.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;

MallCateChildListItemRenderer::MallCateChildListItemRenderer() {
  if (auto gray = FontManager::getInstance().getTextFormatByName(FontManager::GRAY_TEXTFORMAT2))
    for (State state : {State::Up, State::Down, State::Selected, State::SelectedDown}) setTextFormat(state, *gray);
  // A null item, one of another type or a child without a name gives the placeholder text.
  setLabelFunction([](const platform::runtime::Value& item) {
    auto child = item.as<MallCateChildVO>();
    return child && child->name ? *child->name : AssetsManager::getInstance().getLanguage(kPlaceholderId);
  });
  setHorizontalAlign(controls::HorizontalAlign::Left);
  setPaddingLeft(kTextLeft);
  // Two thirds of the viewport; the category rows take the other third, so a width of 600 splits
  // into 400 here and 200 there.
  const double width = Data::getInstance().screenData.viewPort().width * 2 / 3;
  line_ = std::make_shared<display::Image>(AssetsManager::getInstance().getTexture("uiImg", "status-rightList-bg"));
  line_->setTouchable(false);
  line_->setWidth(width);
  addChild(line_);
  setWidth(width);
  setHeight(kHeight);
}

MallCateChildListItemRenderer::~MallCateChildListItemRenderer() = default;

void MallCateChildListItemRenderer::draw() {
  DefaultListItemRenderer::draw();
  // Placed by its own height, so a picture 2 high starts at 78.
  line_->setY(kHeight - line_->height());
}

}  // namespace app
