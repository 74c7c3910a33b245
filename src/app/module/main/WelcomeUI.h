#pragma once

#include <memory>

#include "app/expand/BaseControl.h"
#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/controls/ListCollection.h"

namespace app {

// The first-start guide: five full-screen pictures the member swipes through,
// one page at a time. Once the fifth page has come into view, a tap on the lower
// middle of the screen (an invisible 500 x 250 button) records "firstIn" and
// enters the app.
class WelcomeUI : public BaseControl {
 public:
  static constexpr int kPages = 5;
  static constexpr double kButtonWidth = 500;
  static constexpr double kButtonHeight = 250;

  void showMainBtn(bool flag);

  const std::shared_ptr<platform::controls::List>& guideList() const { return guideList_; }
  const std::shared_ptr<platform::controls::Button>& mainButton() const { return mainBtn_; }

  std::string className() const override { return "WelcomeUI"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  void onEnter(platform::display::Event& e);

  double aWidth_ = 0;
  double aHeight_ = 0;
  std::shared_ptr<platform::controls::List> guideList_;
  std::shared_ptr<platform::controls::ListCollection> collection_;
  std::shared_ptr<platform::controls::Button> mainBtn_;
};

}  // namespace app
