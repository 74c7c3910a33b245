/*
 * Shows one piece of content as a centred pop-up and closes it on a tap outside or on the back
 * key. open() registers the content with GamePopUpManager, lays it out and starts listening to the
 * stage and the application; close() undoes this and then announces CLOSE. Resizes of the stage or
 * of a control content lead back to layout(). content_ marks the open state, so a second open() is
 * refused and a second close() does nothing.
 */
#include "app/expand/MyVerticalCenteredPopUpContentManager.h"

#include <algorithm>
#include <cmath>

#include "app/core/Data.h"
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

// How deep the object lies below its stage; the deeper a list, the later it hears keys.
int depthBelowStage(const display::DisplayObject* object) {
  int depth = 0;
  // Counts ancestors, so null or a parentless object gives 0. open() negates the count: content
  // with three ancestors listens at priority -3, after content with two.
  for (auto* p = object ? object->parent() : nullptr; p; p = p->parent()) ++depth;
  return depth;
}

}  // namespace

MyVerticalCenteredPopUpContentManager::~MyVerticalCenteredPopUpContentManager() = default;

bool MyVerticalCenteredPopUpContentManager::open(const std::shared_ptr<display::DisplayObject>& content,
                                                 display::DisplayObject* source) {
  (void)source;
  if (!content) return false;
  if (content_) {
    runtime::writeDiagnostic("Pop-up content is already defined.");
    return false;
  }
  auto* d = display::Display::current();
  if (!d) {
    runtime::writeDiagnostic("MyVerticalCenteredPopUpContentManager: no display to show the content on");
    return false;
  }
  content_ = content;
  const double mScale = Data::getInstance().screenData.mScale();
  content->setScale(mScale);
  GamePopUpManager::addPopUp(content, true, false);
  if (dynamic_cast<platform::controls::Control*>(content.get()))
    content->addEventListener(display::Event::RESIZE, this, &MyVerticalCenteredPopUpContentManager::onContentResize);
  // Must be set before layout(), which returns at once without a stage. It is held weakly, so an
  // open pop-up does not keep the stage alive.
  stage_ = d->stage();
  layout();
  d->stage()->addEventListener(display::TouchEvent::TOUCH, this, &MyVerticalCenteredPopUpContentManager::onStageTouch);
  d->stage()->addEventListener(display::Event::RESIZE, this, &MyVerticalCenteredPopUpContentManager::onStageResize);
  // Remembered so that stopListening() removes the listener from the same object it was added to,
  // even if the runtime's application has changed since.
  keySource_ = runtime::Runtime::current().application;
  if (keySource_)
    keySource_->addEventListener(runtime::KeyboardEvent::KEY_DOWN, this, &MyVerticalCenteredPopUpContentManager::onKeyDown,
                                 -depthBelowStage(content.get()));
  return true;
}

void MyVerticalCenteredPopUpContentManager::close() {
  if (!content_) return;
  // Has to come before content_ is emptied, because the content's own resize listener is removed
  // through it.
  stopListening();
  // The local pointer keeps the content alive during removal, while the empty content_ already
  // lets a CLOSE listener call open() again.
  auto content = std::move(content_);
  content_.reset();
  touchPointID_ = -1;
  // The content may already have been taken down through the pop-up manager; CLOSE is announced
  // either way.
  if (GamePopUpManager::isPopUp(content.get())) GamePopUpManager::removePopUp(content.get(), false);
  dispatchEventWith(display::Event::CLOSE);
}

void MyVerticalCenteredPopUpContentManager::stopListening() {
  if (content_)
    content_->removeEventListener(display::Event::RESIZE, this, &MyVerticalCenteredPopUpContentManager::onContentResize);
  if (auto stage = stage_.lock()) {
    stage->removeEventListener(display::TouchEvent::TOUCH, this, &MyVerticalCenteredPopUpContentManager::onStageTouch);
    stage->removeEventListener(display::Event::RESIZE, this, &MyVerticalCenteredPopUpContentManager::onStageResize);
  }
  stage_.reset();
  if (keySource_)
    keySource_->removeEventListener(runtime::KeyboardEvent::KEY_DOWN, this, &MyVerticalCenteredPopUpContentManager::onKeyDown);
  keySource_ = nullptr;
}

void MyVerticalCenteredPopUpContentManager::layout() {
  auto stage = stage_.lock();
  if (!content_ || !stage || layingOut_) return;
  // Sizing a control content sends "resize", which would lay out again.
  layingOut_ = true;
  const double stageW = stage->stageWidth();
  const double stageH = stage->stageHeight();
  // The shorter side limits the width, so turning the device does not widen the pop-up. With
  // margins of 10, a stage of 640 by 960 gives 620 by 940, and one of 960 by 640 gives 620 by 620.
  const double maxWidth = std::min(stageW, stageH) - marginLeft - marginRight;
  const double maxHeight = stageH - marginTop - marginBottom;
  if (auto* control = dynamic_cast<platform::controls::Control*>(content_.get())) {
    // Control limits are set in unscaled units: a width of 600 at scale 2 becomes 300. A scale of
    // 0 counts as 1 to avoid dividing by it, and a mirrored, negative scale counts by its size.
    const double sx = control->scaleX() != 0 ? std::abs(control->scaleX()) : 1;
    const double sy = control->scaleY() != 0 ? std::abs(control->scaleY()) : 1;
    // Equal minimum and maximum pin the width, while the height may stay below its limit.
    control->setMinWidth(maxWidth / sx);
    control->setMaxWidth(maxWidth / sx);
    control->setMaxHeight(maxHeight / sy);
    // Brings the control's size up to date before it is compared and centred below.
    control->validate();
  }
  // Covers content that is not a control, and a control that is still too large after its limits
  // were set.
  if (content_->width() > maxWidth) content_->setWidth(maxWidth);
  if (content_->height() > maxHeight) content_->setHeight(maxHeight);
  const double mScale = Data::getInstance().screenData.mScale();
  content_->setPosition((stageW * mScale - content_->width()) / 2, (stageH * mScale - content_->height()) / 2);
  layingOut_ = false;
}

bool MyVerticalCenteredPopUpContentManager::isInsideContent(double stageX, double stageY) const {
  auto stage = stage_.lock();
  if (!stage || !content_) return false;
  // Climbs from the object hit to its ancestors, so a touch on any child of the content counts as
  // inside; hitting nothing counts as outside.
  for (auto* hit = stage->hitTestStage(stageX, stageY); hit; hit = hit->parent())
    if (hit == content_.get()) return true;
  return false;
}

void MyVerticalCenteredPopUpContentManager::onContentResize(display::Event&) { layout(); }

void MyVerticalCenteredPopUpContentManager::onStageResize(display::Event&) { layout(); }

void MyVerticalCenteredPopUpContentManager::onStageTouch(display::Event& e) {
  auto* event = dynamic_cast<display::TouchEvent*>(&e);
  // With pop-ups stacked, only the topmost one reacts to an outside tap.
  if (!event || !content_ || !GamePopUpManager::isTopLevelPopUp(content_.get())) return;
  if (touchPointID_ < 0) {
    // Only the first touch that begins in this event is looked at; if it lies inside the content,
    // no finger is followed.
    for (const auto& touch : event->touches())
      if (touch.phase == display::TouchPhase::Began) {
        if (!isInsideContent(touch.globalX, touch.globalY)) touchPointID_ = touch.id;
        return;
      }
    return;
  }
  for (const auto& touch : event->touches()) {
    if (touch.id != touchPointID_ || touch.phase != display::TouchPhase::Ended) continue;
    touchPointID_ = -1;
    // The tap closes the pop-up only when it both began and ended outside, so sliding onto the
    // content before letting go keeps it open.
    if (!isInsideContent(touch.globalX, touch.globalY)) close();
    return;
  }
}

void MyVerticalCenteredPopUpContentManager::onKeyDown(display::Event& e) {
  if (GamePopUpManager::takeBackKey(e, content_.get())) close();
}

}  // namespace app
