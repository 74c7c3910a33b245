#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/expand/TabTopScreen.h"

namespace platform::display {
class Image;
}  // namespace platform::display

namespace app {

// A tab screen whose page scrolls as one under its header: a banner picture across the
// viewport (the "grussbg" placeholder until the club's own picture arrives into the same
// box), whatever the screen lays over the banner, the strip of tabs directly under it and
// the tab shown under the strip. The tab area is as high as setTabAreaHeight() says.
class BannerTabScreen : public TabTopScreen {
 public:
  static constexpr double kBannerHeight = 358;

  // `bannerPath`: the club server's picture for the banner; empty keeps the placeholder.
  explicit BannerTabScreen(std::string bannerPath, bool bottomBarVisible = false);
  ~BannerTabScreen() override;

  const std::shared_ptr<platform::display::Image>& banner() const { return banner_; }
  bool bannerLoaded() const { return bannerLoaded_; }
  // The tab area's top in the page.
  double tabAreaTop() const;
  // Sets the tab area's height, so that the page scrolls over the whole tab (a tab may as
  // well set the height of the navigator it stands in).
  void setTabAreaHeight(double height);

 protected:
  // Subclasses make their header and `overBanner` first, then call this.
  void initialize() override;
  void initScreenButtonDraw() override;
  // The banner's height at the viewport's width: by default the placeholder's 358 scaled
  // as its width is, and the club's picture takes that box.
  virtual double bannerHeight(double width) const;

  // What lies over the banner, in the page (subclasses place them in their draw()).
  std::vector<DisplayObjectPtr> overBanner;

 private:
  std::string bannerPath_;
  std::shared_ptr<platform::display::Image> banner_;
  double placeholderWidth_ = 0;
  bool bannerLoaded_ = false;
};

}  // namespace app
