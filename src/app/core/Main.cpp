#include "app/core/Main.h"

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "platform/display/Texture.h"

namespace app {

namespace display = platform::display;

Main::Main() {
  setScale(Data::getInstance().screenData.mScale());
  addEventListener(display::Event::ADDED_TO_STAGE, this, &Main::onAddedToStage);
}

void Main::onAddedToStage(display::Event& event) {
  // Only Main's own arrival makes the layer, and only the first one.
  if (event.target() != this) return;
  removeEventListener(display::Event::ADDED_TO_STAGE, this, &Main::onAddedToStage);
  uiLayer_ = addChild(std::make_shared<display::Sprite>());
  uiLayer_->setName("uiLayer");
  // The UI manager takes Main here once it joins the tree.
  UIManager::getInstance().init(*this);
}

const std::shared_ptr<display::Sprite>& Main::topLayer() {
  if (!topLayer_) {
    topLayer_ = addChild(std::make_shared<display::Sprite>());
    topLayer_->setName("topLayer");
  }
  return topLayer_;
}

const std::shared_ptr<display::Image>& Main::maskLayer() {
  if (!maskLayer_) addMaskLayer();
  return maskLayer_;
}

const std::shared_ptr<display::Sprite>& Main::cameraLayer() {
  if (!cameraLayer_) {
    cameraLayer_ = addChild(std::make_shared<display::Sprite>());
    cameraLayer_->setName("cameraLayer");
  }
  return cameraLayer_;
}

void Main::addMaskLayer() {
  if (maskLayer_) return;
  const auto& viewPort = Data::getInstance().screenData.viewPort();
  // One black texel stretched over the viewport: the same picture as a
  // viewport-sized one, without its memory. Unsmoothed, so the edges stay hard.
  maskLayer_ = std::make_shared<display::Image>(display::Texture::solid(1, 1, display::rgb(0x000000)));
  maskLayer_->setSmoothing(false);
  maskLayer_->setWidth(viewPort.width);
  maskLayer_->setHeight(viewPort.height);
  maskLayer_->setName("maskLayer");
  maskLayer_->setVisible(false);
  topLayer()->addChild(maskLayer_);
}

}  // namespace app
