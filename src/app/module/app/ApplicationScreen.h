#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/expand/TabTopScreen.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/TextField.h"

namespace app {

class AppHotspotSprite;

// The application tab ("APPLICATION_SCREEN"): the advert banner under a header
// that shows the tab's mark, and under it, in one scroll container, the twelve
// feature buttons in two titled groups. Making it installs the application
// configuration, once per run, so the features' screens and commands exist from
// the tab's first show.
class ApplicationScreen : public TabTopScreen {
 public:
  static constexpr double kBottomBarHeight = 100;
  static constexpr double kButtonHeight = 158;
  static constexpr double kButtonGap = 1;
  static constexpr double kFirstButtonX = 14;
  static constexpr int kColumns = 5;
  static constexpr double kCaptionWidth = 500;
  static constexpr double kCaptionHeight = 70;
  static constexpr double kCaptionX = 20;
  static constexpr double kCaptionSize = 32;
  static constexpr const char* kOwnersOnlyText = "此功能仅对车主开放\n 请绑定爱车";
  static constexpr const char* kOwnersOnlyTitle = "确认";
  // The outside traffic-violation lookup page the violation button opens (a setting).
  static inline std::string violationLookupUrl = "https://m.weizhang8.cn/";

  // The buttons' fields, in grid order.
  enum class Feature { acb, kk, pdl, jxs, fwz, wx, bj, wz, jq, dbk, xc, rx };

  ApplicationScreen();
  ~ApplicationScreen() override;

  const std::shared_ptr<AppHotspotSprite>& appHotspotSprite() const { return appHotspotSprite_; }
  // The twelve buttons in grid order, and one by its field.
  const std::vector<std::shared_ptr<platform::controls::Button>>& featureButtons() const { return buttons_; }
  std::shared_ptr<platform::controls::Button> button(Feature feature) const;
  const std::shared_ptr<platform::controls::ScrollContainer>& scroller() const { return scroller_; }
  const std::shared_ptr<platform::display::TextField>& vipText() const { return vipText_; }
  const std::shared_ptr<platform::display::TextField>& dayText() const { return dayText_; }

  // What a tap on the button does.
  void run(Feature feature);

  std::string className() const override { return "ApplicationScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  std::shared_ptr<platform::display::TextField> caption(std::string_view textId) const;
  void onButtonTriggered(platform::display::Event& e);
  void openCompanionApp();

  std::shared_ptr<AppHotspotSprite> appHotspotSprite_;
  std::shared_ptr<platform::controls::ScrollContainer> scroller_;
  std::shared_ptr<platform::display::TextField> vipText_;
  std::shared_ptr<platform::display::TextField> dayText_;
  std::vector<std::shared_ptr<platform::controls::Button>> buttons_;
};

}  // namespace app
