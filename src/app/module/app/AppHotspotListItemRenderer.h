#pragma once

#include <string>

#include "app/expand/LoadImgDefaultListItemRenderer.h"

namespace app {

// One page of the application tab's banner: an advert's picture (AdimgVO.imgurl)
// over the whole page, the viewport's width by 270, with the wide placeholder
// until it has loaded.
class AppHotspotListItemRenderer : public LoadImgDefaultListItemRenderer {
 public:
  static constexpr double kHeight = 270;

  AppHotspotListItemRenderer();

  std::string loadUrl() const override;

  std::string className() const override { return "AppHotspotListItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  double width_;
};

}  // namespace app
