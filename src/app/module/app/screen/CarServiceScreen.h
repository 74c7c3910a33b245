#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/expand/TabTopScreen.h"

namespace platform::display {
class Image;
class Texture;
}  // namespace platform::display

namespace app {

// The pages of the car services (the finder, the hotline, the part search): a header
// with a back button that leads to the page before and a home button that leads to the
// application tab (the device's back key does what the back button does), no bottom bar,
// and a banner picture that loads by path with the "grussbg" picture in its place until
// it arrives.
class CarServiceScreen : public TabTopScreen {
 public:
  static constexpr const char* kBannerPlaceholder = "grussbg";

  CarServiceScreen();
  ~CarServiceScreen() override;

  const std::shared_ptr<platform::controls::Button>& backBtn() const { return backBtn_; }
  const std::shared_ptr<platform::controls::Button>& homeBtn() const { return homeBtn_; }
  const std::shared_ptr<platform::display::Image>& banner() const { return banner_; }
  // The path the banner shows or waits for.
  const std::string& bannerPath() const { return bannerPath_; }
  // Whether the banner shows its picture rather than the placeholder.
  bool bannerLoaded() const { return bannerLoaded_; }

  // Asks for the banner's picture; a picture of an earlier path that arrives later is not shown.
  void loadBanner(const std::string& path);
  void setTitle(const std::string& title);

  void dispatchBackHandler() override;

  std::string className() const override { return "CarServiceScreen"; }

 protected:
  // The header with both buttons; the back button shows `backId`.
  void addServiceHeader(const std::string& title, std::string_view backId);
  // The banner's height at the viewport width: the design height while the placeholder
  // shows, the picture's own proportions once it has come.
  double bannerHeight(double designHeight) const;
  // Called when a banner picture has come, after it shows.
  virtual void bannerArrived() { invalidate(INVALIDATION_FLAG_LAYOUT); }

  std::shared_ptr<platform::display::Image> banner_;

 private:
  void setBannerTexture(const std::string& path, const std::shared_ptr<platform::display::Texture>& texture);
  void onBack(platform::display::Event& e);
  void onHome(platform::display::Event& e);

  std::string backId_;
  std::string bannerPath_;
  bool bannerLoaded_ = false;
  std::shared_ptr<platform::controls::Button> backBtn_;
  std::shared_ptr<platform::controls::Button> homeBtn_;
};

}  // namespace app
