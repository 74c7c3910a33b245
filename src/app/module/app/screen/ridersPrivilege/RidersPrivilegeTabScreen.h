#pragma once

#include <memory>
#include <string>

#include "app/expand/BannerTabScreen.h"

namespace app {

// The Pandel referral campaign ("RIDERSPRIVILEGE_TAB_SCREEN"): the campaign's banner over
// three tabs that scroll with it as one page: the introduction, the flow and the join
// form. Back, home and the back key show the application tab; each show after the
// screen left the stage starts on the introduction.
class RidersPrivilegeTabScreen : public BannerTabScreen {
 public:
  static constexpr const char* kTitle = "Pandel";
  static constexpr const char* kBannerPath = "data/app/pdl/pdl-topadimg.png";
  static constexpr int kIntroTab = 0;
  static constexpr int kFlowTab = 1;
  static constexpr int kJoinTab = 2;

  RidersPrivilegeTabScreen();
  ~RidersPrivilegeTabScreen() override;

  // Selects the join tab.
  void myHandler();
  // Selects the introduction tab.
  void clear();
  // The page to the top at once (no animation).
  void scrollToTop();

  // The campaign screen that holds `child` (a tab or something inside one), or null.
  static RidersPrivilegeTabScreen* of(const platform::display::DisplayObject& child);

  const std::shared_ptr<platform::controls::Button>& backBtn() const { return backBtn_; }
  const std::shared_ptr<platform::controls::Button>& homeBtn() const { return homeBtn_; }

  void dispatchBackHandler() override;

  std::string className() const override { return "RidersPrivilegeTabScreen"; }

 protected:
  void initialize() override;
  // The first tab on the first layout only: later passes keep the member's tab.
  void initSelect() override;
  void btnGroup_changeHandler(platform::display::Event& event) override;

 private:
  void onBack(platform::display::Event& e);
  void onAddedToStage(platform::display::Event& e);

  bool selected_ = false;
  bool introDue_ = false;
  std::shared_ptr<platform::controls::Button> backBtn_;
  std::shared_ptr<platform::controls::Button> homeBtn_;
};

}  // namespace app
