#pragma once

#include <string>

#include "app/expand/LoadImgDefaultListItemRenderer.h"

namespace app {

// One page of the picture pager: as wide as the viewport and 350 high, its
// picture 350 by 350 in the middle. A product's items carry `imgurl`, the
// encyclopedia's `attachment`; an item with neither keeps the placeholder.
class GoodsDetailsImageListItemRenderer : public LoadImgDefaultListItemRenderer {
 public:
  static constexpr int aWidth = 350;
  static constexpr int aHeight = 350;

  GoodsDetailsImageListItemRenderer();

  // The item's `imgurl`, else its `attachment`, else the empty text.
  std::string loadUrl() const override;

  std::string className() const override { return "GoodsDetailsImageListItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  double width_;
};

}  // namespace app
