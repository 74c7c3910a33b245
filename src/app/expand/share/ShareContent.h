#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/expand/BaseControl.h"
#include "platform/controls/Button.h"
#include "platform/display/Scale9Image.h"

namespace platform::runtime {
class NativeApplication;
}

namespace app {

// The share sheet: 300 design pixels that slide up from the bottom with three
// buttons, weibo (the share page in the web-page panel), WeChat Moments (the
// caller's share function) and cancel (shown selected). Every button slides the
// sheet out first; ShareManager takes it off the top layer at the end. While
// it is up, the back key and Escape close the sheet alone, before any screen
// hears them.
class ShareContent : public BaseControl {
 public:
  static constexpr double kHeight = 300;
  static constexpr double kButtonHeight = 60;
  static constexpr double kButtonTops[3] = {40, 120, 200};
  static constexpr double kSlideSeconds = 0.3;

  ShareContent();

  // What the WeChat button runs, when set.
  std::function<void()> shareFunc;

  // Slides the sheet down to the viewport's bottom edge, then leaves the top layer.
  void hide();
  // Whether the sheet takes the back key: from its show until its slide-out starts.
  void listenToBackKey(bool on);

  const std::shared_ptr<platform::controls::Button>& weiboButton() const { return weiboBtn_; }
  const std::shared_ptr<platform::controls::Button>& weixinButton() const { return weixinBtn_; }
  const std::shared_ptr<platform::controls::Button>& cancelButton() const { return cancelBtn_; }

  std::string className() const override { return "ShareContent"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  void onWeibo(platform::display::Event& event);
  void onWeixin(platform::display::Event& event);
  void onCancel(platform::display::Event& event);
  void onKeyDown(platform::display::Event& event);

  double sheetWidth_ = 0;
  std::shared_ptr<platform::display::Scale9Image> background_;
  std::shared_ptr<platform::controls::Button> weiboBtn_;
  std::shared_ptr<platform::controls::Button> weixinBtn_;
  std::shared_ptr<platform::controls::Button> cancelBtn_;
  platform::runtime::NativeApplication* keySource_ = nullptr;
};

}  // namespace app
