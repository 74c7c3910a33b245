/*
 * Shows a web page in a panel that slides over the stage. create() builds the panel hidden;
 * showPanel() makes a web view with an empty view port and starts loading; onPageComplete() slides
 * the panel in, and slideInEnded() gives the view its real area. hidePanel() swaps the view for a
 * still picture, slides the panel out and ends in endHide(), which takes it off the stage and
 * tells the owner. webView_ is the shared state: null means no page is open, and the later steps
 * check it because handlers may close the panel in between.
 */
#include "app/expand/WebPagePanel.h"

#include <algorithm>
#include <cmath>

#include "app/core/Data.h"
#include "app/expand/InitLoading.h"
#include "app/themes/AssetsManager.h"
#include "app/utils/Log.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Touch.h"
#include "platform/display/classic/BitmapData.h"
#include "platform/display/classic/BitmapImage.h"
#include "platform/display/classic/ClassicTextField.h"
#include "platform/display/classic/Shape.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/WebViewFactory.h"

namespace app {

namespace display = platform::display;
namespace runtime = platform::runtime;

namespace {

constexpr display::Color kPanelColor = 0xFFFFFF;
constexpr display::Color kBackdropColor = 0x333333;
constexpr double kBackdropAlpha = 0.5;
constexpr display::Color kTitleBarColor = 0x1F4E8C;  // when the package lacks the header picture
constexpr double kTitleSize = 32;

}  // namespace

WebPagePanel::Size WebPagePanel::panelSizeFor(double stageWidth, double stageHeight) {
  // Both shrunken sides must exceed their minimum; if either doesn't, the panel takes the whole
  // stage. Shrunken sides are rounded down to whole pixels.
  if (kShrink * stageWidth > kShrinkMinWidth && kShrink * stageHeight > kShrinkMinHeight)
    return {std::floor(kShrink * stageWidth), std::floor(kShrink * stageHeight)};
  return {stageWidth, stageHeight};
}

std::shared_ptr<WebPagePanel> WebPagePanel::create(const std::shared_ptr<display::Stage>& stage,
                                                   LocationHandler onChange, LocationHandler onChangeing,
                                                   ErrorHandler onError, CompleteHandler onComplete,
                                                   HideHandler onHideComplete) {
  auto panel = std::make_shared<WebPagePanel>(Token{}, stage);
  panel->onChange_ = std::move(onChange);
  panel->onChangeing_ = std::move(onChangeing);
  panel->onError_ = std::move(onError);
  panel->onComplete_ = std::move(onComplete);
  panel->onHideComplete_ = std::move(onHideComplete);
  // build() hands out sharedFromThis(), which needs an owning shared_ptr to exist already, so this
  // work cannot be done in the constructor.
  panel->build();
  return panel;
}

WebPagePanel::WebPagePanel(Token, const std::shared_ptr<display::Stage>& stage) : stage_(stage) {
  setName("WebPagePanel");
}

WebPagePanel::~WebPagePanel() {
  if (webView_) webView_->dispose();
}

void WebPagePanel::build() {
  auto stage = stage_.lock();
  movingLayer_ = std::make_shared<display::Sprite>();
  movingLayer_->setName("movingLayer");
  addChild(movingLayer_);
  // Made hidden: until a page has loaded there is nothing to show.
  setVisible(false);
  if (stage) stage->addChild(sharedFromThis());
  // The loading mask stays up when build() returns; a page event, hidePanel() or a show without a
  // web view takes it down.
  InitLoading::show(true, InitLoading::kDefaultMaskAlpha);

  // The stage is held weakly; if it is gone, both sizes count as zero and the full screen size
  // alone decides extent_.
  const double stageWidth = stage ? stage->stageWidth() : 0;
  const double stageHeight = stage ? stage->stageHeight() : 0;
  size_ = panelSizeFor(stageWidth, stageHeight);
  const auto& device = runtime::Runtime::current().device;
  const double fullWidth = device.fullScreenWidth;
  const double fullHeight = device.fullScreenHeight;
  // The larger value is taken for each side separately, so a shrunken panel still gets a web view
  // and a close button placed by the full screen.
  extent_ = {std::max(size_.width, fullWidth), std::max(size_.height, fullHeight)};

  // The panel's own white ground takes no touches; its children do.
  background_ = std::make_shared<display::Shape>();
  background_->setName("panelGround");
  background_->graphics().beginFill(kPanelColor);
  background_->graphics().drawRect(0, 0, size_.width, size_.height);
  background_->graphics().endFill();
  background_->setTouchable(false);
  // Index 0 puts the ground beneath movingLayer_, which was added earlier.
  addChildAt(background_, 0);

  backdrop_ = std::make_shared<display::Shape>();
  backdrop_->setName("backdrop");
  backdrop_->graphics().beginFill(kBackdropColor, kBackdropAlpha);
  backdrop_->graphics().drawRect(0, 0, fullWidth, fullHeight);
  backdrop_->graphics().endFill();
  movingLayer_->addChild(backdrop_);

  if (auto picture = AssetsManager::getInstance().getTexture("uiImg", "topban_bg")) {
    auto bar = std::make_shared<display::Image>(picture);
    bar->setWidth(size_.width);
    bar->setHeight(kTitleBarHeight);
    titleBar_ = bar;
  } else {
    auto bar = std::make_shared<display::Shape>();
    bar->graphics().beginFill(kTitleBarColor);
    bar->graphics().drawRect(0, 0, size_.width, kTitleBarHeight);
    bar->graphics().endFill();
    titleBar_ = bar;
  }
  titleBar_->setName("titleBar");
  movingLayer_->addChild(titleBar_);

  // The button takes touches as a whole: a clear hit area over its picture.
  closeBtn_ = std::make_shared<display::Sprite>();
  closeBtn_->setName("closeButton");
  auto hitArea = std::make_shared<display::Shape>();
  hitArea->graphics().beginFill(0xFFFFFF, 0.01);
  hitArea->graphics().drawRect(0, 0, CLOSE_BUTTON_WIDTH, kCloseButtonHeight);
  hitArea->graphics().endFill();
  closeBtn_->addChild(hitArea);
  if (auto icon = AssetsManager::getInstance().getTexture("mainIcon", "closeIcon")) {
    auto image = std::make_shared<display::Image>(icon);
    image->setTouchable(false);
    image->setPosition((CLOSE_BUTTON_WIDTH - image->width()) / 2, (kCloseButtonHeight - image->height()) / 2);
    closeBtn_->addChild(image);
  }
  closeBtn_->setPosition(extent_.width - CLOSE_BUTTON_WIDTH - kCloseButtonInset, kCloseButtonInset);
  closeBtn_->addEventListener(display::TouchEvent::TOUCH, this, &WebPagePanel::onCloseTouch);
  movingLayer_->addChild(closeBtn_);

  titleField_ = std::make_shared<display::ClassicTextField>();
  titleField_->setName("title");
  titleField_->setSelectable(false);
  titleField_->setTouchable(false);
  display::TextFormat format;
  format.size = kTitleSize;
  format.color = 0xFFFFFF;
  format.align = display::TextAlign::Center;
  titleField_->setDefaultTextFormat(format);
  titleField_->setPosition(0, 0);
  // The title is centred in the space left of the close button, so the button must have its
  // position by now.
  titleField_->setWidth(closeBtn_->x());
  titleField_->setHeight(kTitleBarHeight);
  movingLayer_->addChild(titleField_);

  // Centres the extent on the stage: a stage 640 wide and an extent of 768 give -64. offX_ is the
  // stage's right edge, where the slide out ends.
  restX_ = (stageWidth - extent_.width) / 2;
  offX_ = stageWidth;
  snapshot_ = std::make_shared<display::BitmapImage>();
  snapshot_->setName("snapshot");
  snapshot_->setVisible(false);
  addChild(snapshot_);
  // The offset is the height the viewport leaves unused: a full height of 1136 and a viewport of
  // 1096 give 40.
  if (Data::getInstance().appData.is_ios7)
    topOffset_ = fullHeight - Data::getInstance().screenData.viewPort().height;
}

void WebPagePanel::showPanel(const std::string& url, unsigned delayMs, LocationHandler onChang,
                             LocationHandler onChangeing, CompleteHandler onComplete) {
  InitLoading::show(true, kShowMaskAlpha);
  // Also brings the panel back after endHide() has removed it from the stage.
  if (auto stage = stage_.lock()) stage->addChild(sharedFromThis());  // on top
  delayMs_ = delayMs;

  // A view left from a show whose page failed would keep listening; it goes now.
  dropWebView();
  auto* factory = runtime::Runtime::current().webViews;
  webView_ = factory ? factory->create() : nullptr;
  // A handler given here replaces the stored one for later shows too; without one, the earlier
  // handler stays.
  if (onComplete) onComplete_ = std::move(onComplete);
  url_ = url;
  snapshot_->setVisible(false);
  if (webView_) {
    // Both handlers listen to the same event, so each location change calls whichever of them was
    // given.
    for (auto* handler : {&onChang, &onChangeing}) {
      if (!*handler) continue;
      lifetime().hold(webView_->addEventListener(runtime::LocationChangeEvent::LOCATION_CHANGE,
                                                 [fn = std::move(*handler)](display::Event& e) {
                                                   fn(static_cast<runtime::LocationChangeEvent&>(e));
                                                 }));
    }
    // The listeners are attached before load(), so an early result is not missed.
    webView_->addEventListener(display::Event::COMPLETE, this, &WebPagePanel::onPageComplete);
    webView_->addEventListener(runtime::ErrorEvent::ERROR, this, &WebPagePanel::onPageError);
    // A view port without area keeps the page out of sight while it loads. hidePanel() also reads
    // it as a sign that there is nothing to freeze.
    webView_->setViewPort({0, kTitleBarHeight + topOffset_, 0, 0});
    webView_->show();
    webView_->load(url);
  } else {
    Log::print(*this, "no web view on this runtime", url);
    // No page event will come to lift the mask, so it is lifted here.
    InitLoading::hide();
  }

  setVisible(false);
  // An earlier hidePanel() leaves these parts hidden.
  setChromeVisible(true);
  movingLayer_->setY(0);
  Log::print(*this, movingLayer_->y());
}

void WebPagePanel::onPageComplete(display::Event& event) {
  InitLoading::hide();
  // The handler is called through a copy, so it may replace onComplete_ or close the panel while
  // it runs.
  if (auto fn = onComplete_) fn(event);
  if (!webView_) return;  // the handler closed the panel already
  setVisible(true);
  // A slide still under way would compete with the new one for the same position.
  stopTweens();
  auto* juggler = display::Juggler::current();
  // Without a juggler nothing can animate, so the panel jumps to its resting place and finishes as
  // a slide would.
  if (!juggler) {
    setPosition(restX_, topOffset_);
    slideInEnded();
    return;
  }
  // The delay is given in milliseconds and used in seconds: 250 becomes 0.25.
  juggler->tween(sharedFromThis(), kSlideSeconds,
                 display::TweenOptions{.x = restX_,
                                       .y = topOffset_,
                                       .delay = delayMs_ / 1000.0,
                                       .onComplete = [this] { slideInEnded(); }});
}

void WebPagePanel::slideInEnded() {
  // Without a view, or with one that refuses to show, the panel is taken away instead of standing
  // empty.
  if (!webView_) return endHide();
  webView_->setViewPort({x(), kTitleBarHeight + topOffset_, extent_.width, extent_.height - kTitleBarHeight});
  if (!webView_->show()) endHide();
}

// Only lifts the mask and reports. The view is kept until hidePanel() or the next showPanel()
// drops it.
void WebPagePanel::onPageError(display::Event& event) {
  InitLoading::hide();
  if (auto fn = onError_) fn(static_cast<runtime::ErrorEvent&>(event));
}

void WebPagePanel::onCloseTouch(display::Event& event) {
  auto& touch = static_cast<display::TouchEvent&>(event);
  if (touch.getTouch(closeBtn_.get(), display::TouchPhase::Ended)) hidePanel();
}

void WebPagePanel::hidePanel() {
  InitLoading::hide();
  stopTweens();
  setChromeVisible(false);
  if (!webView_) return endHide();
  const auto port = webView_->viewPort();
  std::optional<display::Bitmap> picture;
  // The picture has to be taken while the view still exists, before dropWebView().
  if (port && !port->isEmpty()) picture = webView_->snapshot();
  if (!picture) {
    // Nothing to freeze (the page never came up): the panel goes at once.
    dropWebView();
    return endHide();
  }
  snapshot_->setBitmapData(std::make_shared<display::BitmapData>(std::move(*picture)));
  // These are panel coordinates: with the panel at topOffset_, the picture lies exactly where the
  // view was, just under the title bar.
  snapshot_->setPosition(0, kTitleBarHeight);
  snapshot_->setVisible(true);
  dropWebView();
  auto* juggler = display::Juggler::current();
  // Without a juggler the slide is left out, but the same ending runs.
  if (!juggler) return endHide();
  juggler->tween(sharedFromThis(), kSlideSeconds,
                 display::TweenOptions{.x = offX_, .y = topOffset_, .onComplete = [this] { endHide(); }});
}

void WebPagePanel::endHide() {
  if (parent()) removeFromParent();
  snapshot_->setBitmapData(nullptr);
  snapshot_->setVisible(false);
  // The owner is told last, when the panel is off the stage and the picture released, so its
  // handler may call showPanel() again.
  if (auto fn = onHideComplete_) fn();
}

// Gives an empty string when no view is open.
std::string WebPagePanel::pageLocation() const { return webView_ ? webView_->location() : std::string(); }

void WebPagePanel::setTitle(const std::string& title) {
  if (titleField_) titleField_->setText(title);
}

void WebPagePanel::setChromeVisible(bool visible) {
  closeBtn_->setVisible(visible);
  titleBar_->setVisible(visible);
  backdrop_->setVisible(visible);
}

void WebPagePanel::dropWebView() {
  if (!webView_) return;
  // The panel's listeners go first, so disposing the view cannot call back into it.
  webView_->removeListenersOf(this);
  webView_->dispose();
  webView_.reset();
}

void WebPagePanel::stopTweens() {
  if (auto* juggler = display::Juggler::current()) juggler->removeTweens(this);
}

}  // namespace app
