#pragma once

#include <memory>
#include <string>

#include "app/expand/TabTopScreen.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollContainer.h"

namespace app {

// The points account ("ACCOUNT_SCREEN"): a header with a back button to the
// "my" tab and two tabs, the K币 balance ("MY_KCOIN_SCREEN") and the spending
// record ("COST_RECORD_SCREEN"), each made on its first selection and kept.
class AccountScreen : public TabTopScreen {
 public:
  static constexpr const char* kTitleId = "10000158";
  static constexpr const char* kBalanceTabId = "10000156";
  static constexpr const char* kRecordTabId = "10000157";

  // The box both tabs show at their top (design pixels of the tab's scroll container).
  static constexpr double kBoxX = 20;
  static constexpr double kBoxY = 20;
  static constexpr double kBoxHeight = 160;
  static constexpr double kCoinX = 40;
  static constexpr double kCoinY = 40;
  static constexpr double kCaptionX = 190;
  static constexpr double kCaptionY = 50;
  static constexpr double kAmountY = 107;
  static constexpr double kAmountRightMargin = 40;

  AccountScreen();
  ~AccountScreen() override;

  const std::shared_ptr<platform::controls::Button>& backButton() const { return backBtn_; }

  // Adds the box with the coin picture, `caption` and an empty amount label to
  // `scroller`; returns the amount label.
  static std::shared_ptr<platform::controls::Label> addBox(platform::controls::ScrollContainer& scroller,
                                                           const std::string& caption);
  // Shows `amount` in the label, the number large, bold and orange and then "K币"
  // in the label's own format, and right-aligns the label in the box.
  static void showAmount(platform::controls::Label& label, int amount);
  // Right-aligns the label 40 from the viewport's right edge.
  static void alignAmount(platform::controls::Label& label);

  std::string className() const override { return "AccountScreen"; }

 protected:
  void initialize() override;
  void draw() override;
  void dispatchBackHandler() override;

 private:
  void onBackTriggered(platform::display::Event& e);

  std::shared_ptr<platform::controls::Button> backBtn_;
};

}  // namespace app
