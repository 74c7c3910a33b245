#pragma once

#include <memory>
#include <string>

#include "app/expand/TabTopScreen.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace app {

// The about page ("ABOUTAPP_SCREEN"): the club's logo, the version, the QR code
// of the download page and the copyright line on the tab's backdrop. Its back
// and home buttons and the back key return to the "my" tab; it asks for nothing.
class AboutAppScreen : public TabTopScreen {
 public:
  static constexpr const char* kTitle = "关于本APP";
  static constexpr const char* kVersion = "v 1.01";
  static constexpr double kBackdropTop = 70;
  static constexpr double kVersionBelowLogoTop = 100;
  static constexpr double kCaptionBelowCode = 50;
  static constexpr double kCopyrightAboveBottom = 50;

  AboutAppScreen();
  ~AboutAppScreen() override;

  const std::shared_ptr<platform::controls::Button>& backButton() const { return backBtn_; }
  const std::shared_ptr<platform::controls::Button>& homeButton() const { return homeBtn_; }
  const std::shared_ptr<platform::display::Image>& backdrop() const { return backdrop_; }
  const std::shared_ptr<platform::display::Image>& logo() const { return logo_; }
  const std::shared_ptr<platform::display::Image>& code() const { return code_; }
  const std::shared_ptr<platform::display::Image>& caption() const { return caption_; }
  const std::shared_ptr<platform::display::Image>& copyright() const { return copyright_; }
  const std::shared_ptr<platform::display::TextField>& version() const { return version_; }

  std::string className() const override { return "AboutAppScreen"; }

 protected:
  void initialize() override;
  void draw() override;
  void dispatchBackHandler() override;

 private:
  void onBackTriggered(platform::display::Event& e);

  std::shared_ptr<platform::controls::Button> backBtn_;
  std::shared_ptr<platform::controls::Button> homeBtn_;
  std::shared_ptr<platform::display::Image> backdrop_;
  std::shared_ptr<platform::display::Image> logo_;
  std::shared_ptr<platform::display::Image> code_;
  std::shared_ptr<platform::display::Image> caption_;
  std::shared_ptr<platform::display::Image> copyright_;
  std::shared_ptr<platform::display::TextField> version_;
};

}  // namespace app
