/*
 * Draws one carousel page in three layers, added from back to front: picture, translucent band,
 * caption. The base class gets a packaged texture and the page size, and loadUrl() names the
 * item's own picture. Each data commit sets the caption first and then calls addImg().
 */
#include "app/module/news/HotspotListItemRenderer.h"

#include "app/core/Data.h"
#include "app/expand/MyLabel.h"
#include "app/model/AdimgVO.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

namespace app {

namespace display = platform::display;

HotspotListItemRenderer::HotspotListItemRenderer()
    : LoadImgDefaultListItemRenderer(AssetsManager::getInstance().getTexture("uiImg", "grussbg"),
                                     Data::getInstance().screenData.viewPort().width, kHeight),
      width_(Data::getInstance().screenData.viewPort().width) {
  // The page draws all it shows itself: no label from the item.
  setLabelFunction([](const platform::runtime::Value&) { return std::string(); });
  setSize(width_, kHeight);
}

// Gives an empty string when the item is not an AdimgVO or has no imgurl.
std::string HotspotListItemRenderer::loadUrl() const {
  auto vo = data().as<AdimgVO>();
  return vo && vo->imgurl ? *vo->imgurl : std::string();
}

void HotspotListItemRenderer::initialize() {
  LoadImgDefaultListItemRenderer::initialize();
  _img = std::make_shared<display::Image>(_texture);
  _img->setWidth(width_);
  _img->setHeight(kHeight);
  _img->setTouchable(false);
  addChild(_img);

  band_ = std::make_shared<display::Quad>(width_, kBandHeight, display::rgb(0x000000));
  band_->setAlpha(kBandAlpha);
  // The band starts at 360 - 102 = 258 and ends on the page's bottom edge.
  band_->setY(kHeight - kBandHeight);
  band_->setTouchable(false);
  addChild(band_);

  const auto format = FontManager::appFormat(kCaptionSize, display::rgb(0xFFFFFF), true);
  caption_ = std::make_shared<display::TextField>(width_ - kCaptionLeft, kCaptionHeight, std::string(), format);
  caption_->setX(kCaptionLeft);
  // 360 - 102 + 26 = 284; at 47 high the caption ends at 331, inside the band.
  caption_->setY(kHeight - kBandHeight + kCaptionTop);
  caption_->setTouchable(false);
  addChild(caption_);
}

void HotspotListItemRenderer::commitData() {
  LoadImgDefaultListItemRenderer::commitData();
  auto vo = data().as<AdimgVO>();
  // The caption exists only after initialize(), so an earlier commit skips the text.
  if (caption_) showCaption(vo && vo->name ? *vo->name : std::string());
  addImg();
}

void HotspotListItemRenderer::showCaption(const std::string& name) {
  // Measured by the field that draws it, so a cut caption ends with "..." inside the band
  // instead of being clipped through a glyph at its edge.
  const std::string shown = MyLabel::cutToFit(name, [this](const std::string& candidate) {
    caption_->setText(candidate);
    const display::TextLayout* layout = caption_->textLayout();
    return !layout || layout->textWidth() + 2 * display::LayoutOptions::kGutter <= caption_->boxWidth();
  });
  // Measuring writes each candidate into the field, so the chosen text has to be set once more at
  // the end.
  caption_->setText(shown);
}

}  // namespace app
