#pragma once

#include <memory>
#include <string>

#include "app/expand/LoadImgDefaultListItemRenderer.h"

namespace platform::controls {
class Label;
}  // namespace platform::controls

namespace app {

class WikiImageListVO;

// A tile of the encyclopedia's picture tab, 292 by 270: the entry's picture (278 by 206,
// loaded by the list's picture walk from the entry's `attachment`) over its title
// (HTML, through the safe subset).
class WikiImgListItemRenderer : public LoadImgDefaultListItemRenderer {
 public:
  static constexpr double kWidth = 292;
  static constexpr double kHeight = 270;
  static constexpr double kPictureWidth = 278;
  static constexpr double kPictureHeight = 206;
  static constexpr double kPictureY = 12;
  static constexpr double kTitleY = 226;

  WikiImgListItemRenderer();
  ~WikiImgListItemRenderer() override;

  std::shared_ptr<WikiImageListVO> entry() const;
  std::string loadUrl() const override;

  const std::shared_ptr<platform::controls::Label>& titleLabel() const { return title_; }

  std::string className() const override { return "WikiImgListItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;
  void draw() override;

 private:
  void placeChildren();

  std::shared_ptr<platform::controls::Label> title_;
};

}  // namespace app
