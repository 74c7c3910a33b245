#include "app/module/app/AppHotspotListItemRenderer.h"

#include "app/core/Data.h"
#include "app/model/AdimgVO.h"
#include "platform/display/Image.h"

namespace app {

namespace display = platform::display;

// The placeholder is the one picked for a viewport-wide picture of the rows' default height.
AppHotspotListItemRenderer::AppHotspotListItemRenderer()
    : LoadImgDefaultListItemRenderer(nullptr, Data::getInstance().screenData.viewPort().width),
      width_(Data::getInstance().screenData.viewPort().width) {
  // The page is its picture: no label from the item.
  setLabelFunction([](const platform::runtime::Value&) { return std::string(); });
  setSize(width_, kHeight);
}

std::string AppHotspotListItemRenderer::loadUrl() const {
  auto vo = data().as<AdimgVO>();
  return vo && vo->imgurl ? *vo->imgurl : std::string();
}

void AppHotspotListItemRenderer::initialize() {
  LoadImgDefaultListItemRenderer::initialize();
  _img = std::make_shared<display::Image>(_texture);
  _img->setWidth(width_);
  _img->setHeight(kHeight);
  _img->setTouchable(false);
  addChild(_img);
}

void AppHotspotListItemRenderer::commitData() {
  LoadImgDefaultListItemRenderer::commitData();
  addImg();
}

}  // namespace app
