#pragma once

#include <memory>

#include "platform/base/NativeObject.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace app {

// The root view of the display list, scaled by the screen's mScale. It owns the
// app's layers, bottom to top in the order they are first made: uiLayer (the
// first-start guide and the main UI) when it arrives on the stage, then
// topLayer (overlays and the mask under the busy indicator) and cameraLayer,
// each on first use. Pop-ups go on the stage itself, above all of them.
class Main : public platform::display::Sprite {
 public:
  Main();

  // Called once the display has made the root; the root's mediator drives the
  // rest of the start, so there is nothing more to do here.
  void start() {}

  // Null until Main first arrives on the stage.
  const std::shared_ptr<platform::display::Sprite>& uiLayer() const { return uiLayer_; }
  const std::shared_ptr<platform::display::Sprite>& topLayer();
  // A black picture of the viewport's size inside topLayer, hidden; shown with
  // an alpha under the busy indicator, it takes the touches meant for the
  // layers beneath.
  const std::shared_ptr<platform::display::Image>& maskLayer();
  const std::shared_ptr<platform::display::Sprite>& cameraLayer();
  // Makes the mask and adds it, hidden, to topLayer.
  void addMaskLayer();

  // The application theme, set by the root's mediator once the font is known.
  std::shared_ptr<platform::runtime::NativeObject> theme;

  std::string className() const override { return "Main"; }

 private:
  void onAddedToStage(platform::display::Event& event);

  std::shared_ptr<platform::display::Sprite> uiLayer_;
  std::shared_ptr<platform::display::Sprite> topLayer_;
  std::shared_ptr<platform::display::Image> maskLayer_;
  std::shared_ptr<platform::display::Sprite> cameraLayer_;
};

}  // namespace app
