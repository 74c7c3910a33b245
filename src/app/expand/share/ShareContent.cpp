/*
 * Lays three buttons over a stretched picture and leads their triggers and the back key to one
 * exit, hide(). The width is read from the viewport in initialize() and used again by draw(), so
 * initialize() has to run first. hide() gives up the key listener, slides the sheet down and has
 * ShareManager remove it when the slide ends. Turning the key listener on is left to the caller
 * that shows the sheet.
 */
#include "app/expand/share/ShareContent.h"

#include "app/core/Data.h"
#include "app/core/ShareManager.h"
#include "app/core/WebPageManager.h"
#include "app/expand/share/SinaShare.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/IPopUpContentManager.h"
#include "platform/display/Juggler.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/NativeApplication.h"
#include "platform/runtime/Runtime.h"

namespace app {

namespace display = platform::display;
using platform::controls::Button;

namespace {

// The stretchable middle of the sheet's background picture.
constexpr display::Rect kBackgroundGrid{50, 99, 50, 1};
// Above every screen, below the pop-ups, which always lie over the sheet.
constexpr int kKeyPriority = platform::controls::IPopUpContentManager::kKeyPriority - 1;

std::shared_ptr<Button> shareButton(const char* name, const char* label) {
  auto button = std::make_shared<Button>();
  button->setName(name);
  button->setStyleName(MyTheme::SHARE_BTN);
  button->setLabel(label);
  return button;
}

}  // namespace

// The buttons are made here and not in initialize(), so the accessors return them before the sheet
// is initialized.
ShareContent::ShareContent() {
  setName("ShareContent");
  weiboBtn_ = shareButton("weiboBtn", "分享到新浪微博");
  weixinBtn_ = shareButton("weixinBtn", "分享到微信朋友圈");
  cancelBtn_ = shareButton("cancelBtn", "取消");
  // The selected look sets cancel apart from the two targets.
  cancelBtn_->setIsSelected(true);
}

void ShareContent::initialize() {
  BaseControl::initialize();
  sheetWidth_ = Data::getInstance().screenData.viewPort().width;
  setSize(sheetWidth_, kHeight);
  // Without the texture background_ stays null, draw() skips it, and the buttons work on a bare
  // sheet.
  if (auto picture = AssetsManager::getInstance().getTexture("uiImg", "sharebgimg")) {
    background_ = std::make_shared<display::Scale9Image>(picture, kBackgroundGrid);
    background_->setName("background");
    addChild(background_);
  }
  // Added after the background so that the buttons lie over it.
  for (const auto& button : {weiboBtn_, weixinBtn_, cancelBtn_}) addChild(button);
  weiboBtn_->addEventListener(display::Event::TRIGGERED, this, &ShareContent::onWeibo);
  weixinBtn_->addEventListener(display::Event::TRIGGERED, this, &ShareContent::onWeixin);
  cancelBtn_->addEventListener(display::Event::TRIGGERED, this, &ShareContent::onCancel);
}

void ShareContent::draw() {
  BaseControl::draw();
  if (background_) {
    background_->setWidth(sheetWidth_);
    background_->setHeight(kHeight);
  }
  // Three quarters of the width, centred: a 640 wide sheet gets buttons 480 wide at x = 80.
  const double buttonWidth = sheetWidth_ * 3 / 4;
  const std::shared_ptr<Button> buttons[] = {weiboBtn_, weixinBtn_, cancelBtn_};
  for (int i = 0; i < 3; ++i) {
    buttons[i]->setSize(buttonWidth, kButtonHeight);
    buttons[i]->setPosition((sheetWidth_ - buttonWidth) / 2, kButtonTops[i]);
  }
}

void ShareContent::hide() {
  // A sheet on its way out lets the next back key reach the screen.
  listenToBackKey(false);
  const double bottom = Data::getInstance().screenData.viewPort().height;
  auto* juggler = display::Juggler::current();
  // With no juggler nothing can animate, so the sheet jumps to its end position and is removed at
  // once.
  if (!juggler) {
    setPosition(0, bottom);
    ShareManager::getInstance().hideShare();
    return;
  }
  // Drops a slide still running on the sheet, which would otherwise pull its position against the
  // new one.
  juggler->removeTweens(this);
  juggler->tween(sharedFromThis(), kSlideSeconds,
                 display::TweenOptions{.x = 0, .y = bottom, .onComplete = [] { ShareManager::getInstance().hideShare(); }});
}

void ShareContent::onWeibo(display::Event&) {
  hide();
  // The link is built at the tap, so it carries what WebShareContent holds at that moment.
  WebPageManager::getInstance().showWebPagePanel(SinaShare::url());
}

void ShareContent::onWeixin(display::Event&) {
  hide();
  // Runs a copy, so the function may replace or clear shareFunc while it is running.
  if (auto fn = shareFunc) fn();
}

void ShareContent::onCancel(display::Event&) { hide(); }

void ShareContent::listenToBackKey(bool on) {
  // The old registration goes first whichever way the switch is turned, so repeated calls with
  // true leave one listener, and a call with false when none is set does nothing.
  if (keySource_) {
    keySource_->removeEventListener(platform::runtime::KeyboardEvent::KEY_DOWN, this, &ShareContent::onKeyDown);
    keySource_ = nullptr;
  }
  if (!on) return;
  keySource_ = platform::runtime::Runtime::current().application;
  if (keySource_)
    keySource_->addEventListener(platform::runtime::KeyboardEvent::KEY_DOWN, this, &ShareContent::onKeyDown,
                                 kKeyPriority);
}

void ShareContent::onKeyDown(display::Event& e) {
  using platform::runtime::KeyboardEvent;
  auto* key = dynamic_cast<KeyboardEvent*>(&e);
  if (!key || (key->keyCode() != KeyboardEvent::BACK && key->keyCode() != KeyboardEvent::ESCAPE)) return;
  // A key that an earlier listener has already handled, or one that arrives while the sheet is off
  // the stage, is left alone.
  if (e.isDefaultPrevented() || !stage()) return;
  // Preventing the default marks the key as handled; stopping propagation keeps it from the
  // listeners of lower priority.
  e.preventDefault();
  e.stopImmediatePropagation();
  hide();
}

}  // namespace app
