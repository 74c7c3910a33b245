/*
 * Shows one content at a time as a pop-up, keeps it centred and closes it on a panel's CLOSE
 * event, the back key or, by way of that event, a tap on the overlay. toOpen() registers the
 * listeners and close() takes them off again, with content_ marking the manager as open in
 * between. A top manager also suspends the touch handling of an ordinary one that has content
 * while its own content is up.
 */
#include "app/expand/GamePopUpContentManager.h"

#include <algorithm>
#include <cmath>

#include "app/core/Data.h"
#include "app/expand/BasePanel.h"
#include "app/expand/GamePopUpManager.h"
#include "platform/controls/Control.h"
#include "platform/display/Display.h"
#include "platform/display/Touch.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/NativeApplication.h"
#include "platform/runtime/Runtime.h"

namespace app {

namespace display = platform::display;
namespace runtime = platform::runtime;

namespace {
constexpr std::string_view kAlreadyDefined = "Pop-up content is already defined.";
}

GamePopUpContentManager::GamePopUpContentManager() = default;

GamePopUpContentManager::~GamePopUpContentManager() = default;

bool GamePopUpContentManager::open(const std::shared_ptr<display::DisplayObject>& content,
                                   display::DisplayObject* source) {
  return toOpen(content, source, true);
}

bool GamePopUpContentManager::toOpen(const std::shared_ptr<display::DisplayObject>& content,
                                     display::DisplayObject* source, bool isModal) {
  (void)source;
  if (!content) return false;
  // Refused in place of the original's thrown error: the open content stays and nothing escapes into the loop.
  if (content_) {
    runtime::writeDiagnostic(kAlreadyDefined);
    return false;
  }
  auto* d = display::Display::current();
  if (!d) {
    runtime::writeDiagnostic("GamePopUpContentManager: no display to show the content on");
    return false;
  }
  // From here on the manager counts as open. layout() does nothing unless both content_ and stage_
  // are set, so it is called after them.
  content_ = content;
  GamePopUpManager::addPopUp(content, isModal, false);
  if (auto* overlay = GamePopUpManager::overlayFor(content.get())) {
    const auto& screen = Data::getInstance().screenData;
    overlay->setWidth(screen.viewPort().width * screen.mScale());
    overlay->setHeight(screen.viewPort().height * screen.mScale());
  }
  // Other kinds of content get no listener here, so their CLOSE event does not close this manager.
  if (dynamic_cast<BasePanel*>(content.get()))
    content->addEventListener(display::Event::CLOSE, this, &GamePopUpContentManager::onContentClose);
  stage_ = d->stage();
  layout();
  addStage_touchHandler();
  d->stage()->addEventListener(display::Event::RESIZE, this, &GamePopUpContentManager::onStageResize);
  // Kept so that close() takes the listener off the same object it was added to. It may be null,
  // and then there is no back key to follow.
  keySource_ = runtime::Runtime::current().application;
  if (keySource_)
    keySource_->addEventListener(runtime::KeyboardEvent::KEY_DOWN, this, &GamePopUpContentManager::onKeyDown,
                                 kKeyPriority);
  if (isTop_)
    if (auto ordinary = ordinaryWithContent()) ordinary->removeStage_touchHandler();
  return true;
}

// Calling it with nothing open has no effect, so a second close is harmless.
void GamePopUpContentManager::close() {
  if (!content_) return;
  removeStage_touchHandler();
  if (auto stage = stage_.lock())
    stage->removeEventListener(display::Event::RESIZE, this, &GamePopUpContentManager::onStageResize);
  stage_.reset();
  if (keySource_)
    keySource_->removeEventListener(runtime::KeyboardEvent::KEY_DOWN, this, &GamePopUpContentManager::onKeyDown);
  keySource_ = nullptr;
  // The member is emptied before the pop-up is removed and CLOSE goes out. A listener that calls
  // close() again then finds nothing to do, and one that opens new content is not refused.
  auto content = std::move(content_);
  content_.reset();
  content->removeEventListener(display::Event::CLOSE, this, &GamePopUpContentManager::onContentClose);
  // Not disposed: the same panel opens again with what it held.
  if (GamePopUpManager::isPopUp(content.get())) GamePopUpManager::removePopUp(content.get(), false);
  dispatchEventWith(display::Event::CLOSE);
  if (isTop_)
    if (auto ordinary = ordinaryWithContent()) ordinary->addStage_touchHandler();
}

void GamePopUpContentManager::removeStage_touchHandler() {
  if (!followingTouches_) return;
  followingTouches_ = false;
  // Forgets the touch being followed, so one that began before a pause cannot close the content
  // after it.
  touchPointID_ = -1;
  if (auto stage = stage_.lock())
    stage->removeEventListener(display::TouchEvent::TOUCH, this, &GamePopUpContentManager::onStageTouch);
}

void GamePopUpContentManager::addStage_touchHandler() {
  auto stage = stage_.lock();
  // The flag keeps the listener from being added twice. Without a stage it stays false, so a later
  // call can still succeed.
  if (followingTouches_ || !stage) return;
  followingTouches_ = true;
  stage->addEventListener(display::TouchEvent::TOUCH, this, &GamePopUpContentManager::onStageTouch);
}

bool GamePopUpContentManager::removePopup(display::DisplayObject* content, bool dispose) {
  return GamePopUpManager::removePopUp(content, dispose);
}

void GamePopUpContentManager::layout() {
  auto stage = stage_.lock();
  if (!content_ || !stage) return;
  const double stageW = stage->stageWidth();
  const double stageH = stage->stageHeight();
  // The shorter side of the stage limits the width in either orientation: with margins of 10, both
  // 480 by 800 and 800 by 480 give 460. The height limit uses the real height.
  const double maxWidth = std::min(stageW, stageH) - marginLeft - marginRight;
  const double maxHeight = stageH - marginTop - marginBottom;
  if (auto* control = dynamic_cast<platform::controls::Control*>(content_.get())) {
    // The limits fit a content that sizes itself; a size set from outside wins, as panels set theirs.
    const double sx = control->scaleX() != 0 ? std::abs(control->scaleX()) : 1;
    const double sy = control->scaleY() != 0 ? std::abs(control->scaleY()) : 1;
    // NaN stands for no width set from outside. Equal minimum and maximum then fix the width,
    // while the height below only gets an upper limit.
    if (std::isnan(control->explicitWidth())) {
      control->setMinWidth(maxWidth / sx);
      control->setMaxWidth(maxWidth / sx);
    }
    if (std::isnan(control->explicitHeight())) control->setMaxHeight(maxHeight / sy);
    // Brings the size up to date before it is read for clamping and centring.
    control->validate();
  }
  // Catches what the limits above do not cover: content that is no control, or one whose size was
  // set from outside.
  if (content_->width() > maxWidth) content_->setWidth(maxWidth);
  if (content_->height() > maxHeight) content_->setHeight(maxHeight);
  const double mScale = Data::getInstance().screenData.mScale();
  // With a stage 480 wide, mScale 1.5 and content 400 wide, x is (720 - 400) / 2 = 160.
  content_->setPosition((stageW * mScale - content_->width()) / 2, (stageH * mScale - content_->height()) / 2);
}

void GamePopUpContentManager::onContentClose(display::Event&) { close(); }

void GamePopUpContentManager::onStageResize(display::Event&) { layout(); }

void GamePopUpContentManager::onKeyDown(display::Event& e) {
  if (GamePopUpManager::takeBackKey(e, content_.get())) close();
}

void GamePopUpContentManager::onStageTouch(display::Event& e) {
  auto* event = dynamic_cast<display::TouchEvent*>(&e);
  if (!event || !content_ || event->interactsWith(content_.get())) return;
  // A negative id means no touch is followed. The first one to begin off the content is
  // remembered, and the method waits for that same touch to end, so a second finger cannot finish
  // the tap.
  if (touchPointID_ < 0) {
    for (const auto& touch : event->touches())
      if (touch.phase == display::TouchPhase::Began) {
        touchPointID_ = touch.id;
        return;
      }
    return;
  }
  for (const auto& touch : event->touches()) {
    if (touch.id != touchPointID_ || touch.phase != display::TouchPhase::Ended) continue;
    // Released before the event goes out and wherever the touch ended, so the next tap starts
    // afresh.
    touchPointID_ = -1;
    auto* overlay = GamePopUpManager::overlayFor(content_.get());
    // The touch must also target the overlay when it ends; otherwise the content stays open.
    if (overlay && touch.target.lock().get() == overlay) {
      // The content decides; a panel's "close" closes this manager.
      auto content = content_;
      content->dispatchEventWith(display::Event::CLOSE);
    }
    return;
  }
}

// Gives null when the ordinary manager is gone, is this one or has nothing open, so callers leave
// an idle manager's touch handling alone.
std::shared_ptr<IBasePopUpContentManager> GamePopUpContentManager::ordinaryWithContent() const {
  auto ordinary = ordinary_.lock();
  return ordinary && ordinary.get() != this && ordinary->hasContent() ? ordinary : nullptr;
}

}  // namespace app
