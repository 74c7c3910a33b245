#pragma once

#include <memory>
#include <string>

#include "platform/controls/DefaultListItemRenderer.h"

namespace platform::display {
class Image;
}  // namespace platform::display

namespace app {

class MyLabel;

// One row of the official news titles: the list icon, the title on one line
// (cut with "..." when longer) and the new mark for an article marked new.
// The row skins come from the theme's news-row look.
class NewsOfficialListItemRenderer : public platform::controls::DefaultListItemRenderer {
 public:
  static constexpr double kHeight = 84;
  static constexpr double kIconLeft = 24;
  static constexpr double kTitleGap = 20;
  // The title's width is the viewport's minus this.
  static constexpr double kTitleWidthInset = 140;
  static constexpr double kNewMarkRight = 20;

  NewsOfficialListItemRenderer();

  const std::shared_ptr<MyLabel>& titleLabel() const { return title_; }
  const std::shared_ptr<platform::display::Image>& newIcon() const { return newIcon_; }

  std::string className() const override { return "NewsOfficialListItemRenderer"; }

 protected:
  void initialize() override;
  void commitData() override;
  void draw() override;

 private:
  double width_;
  std::shared_ptr<platform::display::Image> listIcon_;
  std::shared_ptr<MyLabel> title_;
  std::shared_ptr<platform::display::Image> newIcon_;
};

}  // namespace app
