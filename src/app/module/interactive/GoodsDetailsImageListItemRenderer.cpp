#include "app/module/interactive/GoodsDetailsImageListItemRenderer.h"

#include "app/core/Data.h"
#include "app/utils/ValueObject.h"
#include "platform/display/Image.h"

namespace app {

namespace display = platform::display;

namespace {

// The item's fields as a keyed object, whether it is a value object or a plain object.
platform::runtime::Value keyedForm(const platform::runtime::Value& item) {
  if (item.isObject()) return item;
  if (auto vo = item.as<ValueObject>()) return vo->toValue();
  return platform::runtime::Value::object();
}

std::string textOf(const platform::runtime::Value& v) { return v.isString() ? v.asString() : std::string(); }

}  // namespace

GoodsDetailsImageListItemRenderer::GoodsDetailsImageListItemRenderer()
    : LoadImgDefaultListItemRenderer(nullptr, aWidth, aHeight), width_(Data::getInstance().screenData.viewPort().width) {
  // The page shows its picture only: no label from the item.
  setLabelFunction([](const platform::runtime::Value&) { return std::string(); });
  setSize(width_, aHeight);
}

std::string GoodsDetailsImageListItemRenderer::loadUrl() const {
  const auto item = keyedForm(data());
  if (item.has("imgurl")) return textOf(item.get("imgurl"));
  if (item.has("attachment")) return textOf(item.get("attachment"));
  return {};
}

void GoodsDetailsImageListItemRenderer::initialize() {
  LoadImgDefaultListItemRenderer::initialize();
  _img = std::make_shared<display::Image>(_texture);
  _img->setWidth(aWidth);
  _img->setHeight(aHeight);
  _img->setX((width_ - aWidth) / 2);
  _img->setTouchable(false);
  addChild(_img);
}

void GoodsDetailsImageListItemRenderer::commitData() {
  LoadImgDefaultListItemRenderer::commitData();
  addImg();
}

}  // namespace app
