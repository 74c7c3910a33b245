/*
 * Takes its size from the viewport once, at construction, and stretches the item's picture to it.
 * One Image is made for the first picture and kept, and later items only swap its texture.
 */
#include "app/module/main/GuideListItemRenderer.h"

#include "app/core/Data.h"

namespace app {

using platform::runtime::Value;

GuideListItemRenderer::GuideListItemRenderer() {
  const auto& viewPort = Data::getInstance().screenData.viewPort();
  aWidth_ = viewPort.width;
  aHeight_ = viewPort.height;
  setSize(aWidth_, aHeight_);
}

void GuideListItemRenderer::setData(Value data) {
  DefaultListItemRenderer::setData(data);
  if (!data.isObject()) return;
  // The item carries its page's picture as an image; each page shows its own copy of it.
  if (data.has("image")) {
    if (auto source = data.get("image").as<platform::display::Image>()) {
      if (!picture_) {
        picture_ = std::make_shared<platform::display::Image>(source->texture());
        addChild(picture_);
      } else {
        picture_->setTexture(source->texture());
      }
      // Set again after each texture, so the picture fills the page whatever the texture's own
      // size.
      picture_->setWidth(aWidth_);
      picture_->setHeight(aHeight_);
    }
  }
  // Called last, so the handler finds the item's picture already in place.
  const Value handler = data.get("showHandler");
  if (handler.isFunction()) handler.call();
}

void GuideListItemRenderer::draw() { setSizeInternal(aWidth_, aHeight_); }

}  // namespace app
