#pragma once

#include <memory>
#include <string>

#include "platform/controls/DefaultListItemRenderer.h"

namespace platform::display {
class Image;
}

namespace app {

// A right-column row of the mall's category picker: a sub-category's name, 40
// from the left in grey, over the line picture along the row's foot.
class MallCateChildListItemRenderer : public platform::controls::DefaultListItemRenderer {
 public:
  static constexpr double kHeight = 80;
  static constexpr double kTextLeft = 40;
  static constexpr const char* kPlaceholderId = "10000062";

  MallCateChildListItemRenderer();
  ~MallCateChildListItemRenderer() override;

  std::string className() const override { return "MallCateChildListItemRenderer"; }

 protected:
  void draw() override;

 private:
  std::shared_ptr<platform::display::Image> line_;
};

}  // namespace app
