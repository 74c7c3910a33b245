#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/runtime/ErrorEvent.h"
#include "platform/runtime/LocationChangeEvent.h"
#include "platform/runtime/WebView.h"

namespace platform::display {
class BitmapImage;
class ClassicTextField;
class Shape;
}  // namespace platform::display

namespace app {

// An outside web page in the app: a panel on the classic overlay (device
// pixels) that frames a native web view under an 80-pixel title bar with a
// close button. It slides in from the right once the page has loaded; the
// native view cannot move with the display list, so it is laid over the panel
// only once the panel rests, and a snapshot of it slides out on hide. Each
// show makes a new web view (the one before is disposed).
class WebPagePanel : public platform::display::Sprite {
  struct Token {};

 public:
  using LocationHandler = std::function<void(platform::runtime::LocationChangeEvent&)>;
  using CompleteHandler = std::function<void(platform::display::Event&)>;
  using ErrorHandler = std::function<void(platform::runtime::ErrorEvent&)>;
  using HideHandler = std::function<void()>;

  static constexpr double CLOSE_BUTTON_WIDTH = 80;
  static constexpr double kTitleBarHeight = 80;
  static constexpr double kCloseButtonHeight = 60;
  static constexpr double kCloseButtonInset = 10;
  static constexpr double kSlideSeconds = 0.3;
  static constexpr double kShowMaskAlpha = 0.001;  // blocks touches, nearly invisible
  // A panel smaller than the stage only where 80 % of it is still a big screen.
  static constexpr double kShrink = 0.8;
  static constexpr double kShrinkMinWidth = 960;
  static constexpr double kShrinkMinHeight = 640;

  struct Size {
    double width = 0;
    double height = 0;
    bool operator==(const Size&) const = default;
  };
  // The size rule: 80 % of the stage (floored) when that is above 960 x 640, else the stage.
  static Size panelSizeFor(double stageWidth, double stageHeight);

  // Builds the panel on that stage; the handlers are the panel's own for its whole life.
  static std::shared_ptr<WebPagePanel> create(const std::shared_ptr<platform::display::Stage>& stage,
                                              LocationHandler onChange = {}, LocationHandler onChangeing = {},
                                              ErrorHandler onError = {}, CompleteHandler onComplete = {},
                                              HideHandler onHideComplete = {});

  WebPagePanel(Token, const std::shared_ptr<platform::display::Stage>& stage);
  ~WebPagePanel() override;

  // Loads the address and slides the panel in `delayMs` after the page has loaded.
  // Both location handlers hear every location change of this show's page; a
  // completion handler replaces the panel's for this and later shows.
  void showPanel(const std::string& url, unsigned delayMs = 0, LocationHandler onChang = {},
                 LocationHandler onChangeing = {}, CompleteHandler onComplete = {});
  // Freezes the page as a picture, lets the web view go and slides out.
  void hidePanel();

  // The address the web view shows now; empty without one.
  std::string pageLocation() const;
  void setTitle(const std::string& title);

  const Size& panelSize() const { return size_; }
  // The measured size, backdrop included: at least the full screen.
  const Size& extent() const { return extent_; }
  double restingX() const { return restX_; }
  double offScreenX() const { return offX_; }
  double topOffset() const { return topOffset_; }
  const std::shared_ptr<platform::runtime::WebView>& webView() const { return webView_; }
  const std::shared_ptr<platform::display::Sprite>& closeButton() const { return closeBtn_; }
  const std::shared_ptr<platform::display::BitmapImage>& snapshot() const { return snapshot_; }
  const std::string& url() const { return url_; }

  std::string className() const override { return "WebPagePanel"; }

 private:
  void build();
  void onPageComplete(platform::display::Event& event);
  void onPageError(platform::display::Event& event);
  void onCloseTouch(platform::display::Event& event);
  void slideInEnded();
  void endHide();
  void setChromeVisible(bool visible);
  void dropWebView();
  void stopTweens();

  std::weak_ptr<platform::display::Stage> stage_;
  std::shared_ptr<platform::runtime::WebView> webView_;
  std::shared_ptr<platform::display::Shape> background_;
  std::shared_ptr<platform::display::Sprite> movingLayer_;
  std::shared_ptr<platform::display::Shape> backdrop_;
  std::shared_ptr<platform::display::DisplayObject> titleBar_;
  std::shared_ptr<platform::display::Sprite> closeBtn_;
  std::shared_ptr<platform::display::ClassicTextField> titleField_;
  std::shared_ptr<platform::display::BitmapImage> snapshot_;
  Size size_;
  Size extent_;
  double restX_ = 0;
  double offX_ = 0;
  double topOffset_ = 0;
  std::string url_;
  unsigned delayMs_ = 0;

  LocationHandler onChange_;  // kept as given; the show's handlers are the ones that hear the page
  LocationHandler onChangeing_;
  ErrorHandler onError_;
  CompleteHandler onComplete_;
  HideHandler onHideComplete_;
};

}  // namespace app
