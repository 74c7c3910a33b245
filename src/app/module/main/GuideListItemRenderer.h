#pragma once

#include <memory>

#include "platform/controls/DefaultListItemRenderer.h"
#include "platform/display/Image.h"

namespace app {

// One page of the first-start guide: its picture over the whole viewport. An item
// may carry `showHandler`, called each time the item is set, that is whenever its
// page comes into view.
class GuideListItemRenderer : public platform::controls::DefaultListItemRenderer {
 public:
  GuideListItemRenderer();

  void setData(platform::runtime::Value data) override;

  std::string className() const override { return "GuideListItemRenderer"; }

 protected:
  void draw() override;

 private:
  double aWidth_ = 0;
  double aHeight_ = 0;
  std::shared_ptr<platform::display::Image> picture_;
};

}  // namespace app
