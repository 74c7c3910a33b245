#pragma once

#include <memory>
#include <string>

#include "app/expand/TabTopScreen.h"

namespace platform::display {
class Image;
class Scale3Image;
class Texture;
}  // namespace platform::display

namespace app {

class MyButtonListRenderer;

// "BREAK_RULE_SEARCH_SCREEN" ("全国违章查询"): under the banner, the provinces whose
// violation lookup pages the club server knows (a third of the width) and, right of a
// divider, the chosen province's cities as buttons that open their pages in the outside
// browser. The bottom bar stays shown; back and home lead to the application tab.
class BreakRuleScreen : public TabTopScreen {
 public:
  static constexpr const char* kTitle = "全国违章查询";
  static constexpr const char* kBannerPath = "data/app/general/breakTopImg.jpg";
  static constexpr double kBottomBarHeight = 100;
  static constexpr double kBelowRoom = 20;
  static constexpr double kCityInset = 30;
  static constexpr double kCityWidthInset = 40;
  static constexpr double kDividerFirstRegion = 295;
  static constexpr double kDividerMiddleRegion = 138;

  BreakRuleScreen();
  ~BreakRuleScreen() override;

  const std::shared_ptr<platform::display::Image>& banner() const { return banner_; }
  // The city area: absent until the first provinces have come.
  const std::shared_ptr<platform::controls::ScrollContainer>& cityArea() const { return cityArea_; }
  const std::shared_ptr<MyButtonListRenderer>& cityButtons() const { return cityButtons_; }
  const std::shared_ptr<platform::controls::Button>& backBtn() const { return backBtn_; }
  const std::shared_ptr<platform::controls::Button>& homeBtn() const { return homeBtn_; }

  void setBannerTexture(const std::shared_ptr<platform::display::Texture>& texture);
  // Shows these cities' buttons in the city area, in place of those shown before.
  void showCities(const platform::runtime::Value& cities);
  double cityAreaWidth() const;

  void dispatchBackHandler() override;

  std::string className() const override { return "BreakRuleScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  void onBack(platform::display::Event& e);
  double columnsHeight() const;

  std::shared_ptr<platform::display::Image> banner_;
  std::shared_ptr<platform::display::Scale3Image> divider_;
  std::shared_ptr<platform::controls::ScrollContainer> cityArea_;
  std::shared_ptr<MyButtonListRenderer> cityButtons_;
  std::shared_ptr<platform::controls::Button> backBtn_;
  std::shared_ptr<platform::controls::Button> homeBtn_;
};

}  // namespace app
