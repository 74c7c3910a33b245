#pragma once

#include <memory>
#include <string>

#include "app/expand/LoadImgDefaultListItemRenderer.h"

namespace platform::display {
class Quad;
class TextField;
}  // namespace platform::display

namespace app {

// One page of the news carousel: an AdimgVO's picture over the whole page,
// a half-transparent black band across its bottom and the caption on the
// band, on one line, cut with "..." when longer than the band. The page is the
// viewport's width wide and 360 high.
class HotspotListItemRenderer : public LoadImgDefaultListItemRenderer {
 public:
  static constexpr double kHeight = 360;
  static constexpr double kBandHeight = 102;
  static constexpr double kBandAlpha = 0.5;
  static constexpr double kCaptionLeft = 26;
  static constexpr double kCaptionTop = 26;
  static constexpr double kCaptionHeight = 47;
  static constexpr double kCaptionSize = 32;

  HotspotListItemRenderer();

  // The item's imgurl.
  std::string loadUrl() const override;

  const std::shared_ptr<platform::display::TextField>& caption() const { return caption_; }

  std::string className() const override { return "HotspotListItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void showCaption(const std::string& name);

  double width_;
  std::shared_ptr<platform::display::Quad> band_;
  std::shared_ptr<platform::display::TextField> caption_;
};

}  // namespace app
