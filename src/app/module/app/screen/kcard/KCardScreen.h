#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/expand/BannerTabScreen.h"

namespace app {

// The K卡 membership card ("KCARD_SCREEN"): the card's banner over three tabs that scroll
// with it as one page: the introduction, the member's card and the application. Shown
// with {mykcard} it opens on the member's card. Back and home show the application tab.
// The card's activation and replacement forms are shown in the same tab area, from the
// member's card, without tab buttons of their own (showForm).
class KCardScreen : public BannerTabScreen {
 public:
  static constexpr const char* kTitleId = "10000091";  // "KavloK卡"
  static constexpr const char* kBannerPath = "data/app/general/kCardTopImg.jpg";
  static constexpr int kIntroTab = 0;
  static constexpr int kMyCardTab = 1;
  static constexpr int kApplyTab = 2;

  KCardScreen();
  ~KCardScreen() override;

  // Shows the member's card (after a successful application or replacement).
  void applyBackHandler();
  // Shows the activation ("KCARD_ACTIVATING_SCREEN") or the replacement form
  // ("KCARD_REPLACEMENT_SCREEN") in the tab area; no tab is selected meanwhile, so that
  // any tab button leads away from the form.
  void showForm(std::string_view id);

  const std::shared_ptr<platform::controls::Button>& backBtn() const { return backBtn_; }
  const std::shared_ptr<platform::controls::Button>& homeBtn() const { return homeBtn_; }

  void dispatchBackHandler() override;

  std::string className() const override { return "KCardScreen"; }

 protected:
  void initialize() override;
  // Once per show: the member's card when the data holds "mykcard", else the introduction.
  void initSelect() override;
  void btnGroup_changeHandler(platform::display::Event& event) override;

 private:
  void onAddedToStage(platform::display::Event& e);
  void onBack(platform::display::Event& e);

  bool selectionDue_ = true;
  bool changeHandlerAttached_ = false;
  std::shared_ptr<platform::controls::Button> backBtn_;
  std::shared_ptr<platform::controls::Button> homeBtn_;
};

}  // namespace app
