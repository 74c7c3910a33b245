/*
 * Runs one modal pop-up at a time, from putting the content on the stage to taking it down. open()
 * records the content, its pop-up object, the stage and the key source, and listens to each of
 * them; the stage and content listeners lead to layout(), the others to closing. Every way of
 * closing ends in finish(), which does its work only while content_ is set, so repeated close
 * requests are harmless.
 */
#include "platform/controls/ModalPopUpContentManager.h"

#include "platform/controls/Control.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/Display.h"
#include "platform/runtime/Diagnostics.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/NativeApplication.h"
#include "platform/runtime/Runtime.h"

namespace platform::controls {

ModalPopUpContentManager::ModalPopUpContentManager() = default;

// While this destructor runs, the subclass part is already gone and releasePopUp() resolves to the
// version in this class. A subclass with its own release step therefore calls closeQuietly() in
// its own destructor, after which this call finds no content and returns.
ModalPopUpContentManager::~ModalPopUpContentManager() { finish(true, false); }

bool ModalPopUpContentManager::open(const std::shared_ptr<display::DisplayObject>& content,
                                    display::DisplayObject* source) {
  if (!content) return false;
  if (content_) {
    runtime::writeDiagnostic(className() + ": a content is open already; the new one is not shown");
    return false;
  }
  auto* display = display::Display::current();
  if (!display) {
    runtime::writeDiagnostic(className() + ": no display to show the content on");
    return false;
  }
  content_ = content;
  // Held weakly, so an open pop-up does not keep its source alive; source() gives null once the
  // source is gone or when none was passed.
  source_ = source ? std::static_pointer_cast<display::DisplayObject>(source->weak_from_this().lock())
                   : std::shared_ptr<display::DisplayObject>();
  popUp_ = makePopUp(content);
  if (!popUp_) popUp_ = content;

  content_->addEventListener(display::Event::CLOSE, this, &ModalPopUpContentManager::onCloseRequest);
  popUp_->addEventListener(display::Event::CLOSE, this, &ModalPopUpContentManager::onCloseRequest);
  if (dynamic_cast<Control*>(content_.get()))
    content_->addEventListener(display::Event::RESIZE, this, &ModalPopUpContentManager::onResize);
  display->service<PopUpManager>().addPopUp(popUp_, true, false, overlayFactory_);
  popUp_->addEventListener(display::Event::REMOVED_FROM_STAGE, this,
                           &ModalPopUpContentManager::onPopUpRemovedFromStage);
  // Must be set before layout() below, which returns without placing anything when it has no
  // stage.
  stage_ = display->stage();
  display->stage()->addEventListener(display::Event::RESIZE, this, &ModalPopUpContentManager::onResize);
  layout();
  keySource_ = runtime::Runtime::current().application;
  if (keySource_)
    keySource_->addEventListener(runtime::KeyboardEvent::KEY_DOWN, this, &ModalPopUpContentManager::onKeyDown,
                                 keyPriority_);
  return true;
}

void ModalPopUpContentManager::close() { finish(true, true); }

std::shared_ptr<display::DisplayObject> ModalPopUpContentManager::makePopUp(
    const std::shared_ptr<display::DisplayObject>& content) {
  return content;
}

void ModalPopUpContentManager::layout() {
  if (!popUp_ || layingOut_) return;
  auto stage = stage_.lock();
  if (!stage) return;
  // Sizing a control content sends "resize", which would lay out again.
  layingOut_ = true;
  layoutPopUp(*popUp_, stage->stageWidth(), stage->stageHeight());
  layingOut_ = false;
}

void ModalPopUpContentManager::onCloseRequest(display::Event&) { close(); }

void ModalPopUpContentManager::onResize(display::Event&) { layout(); }

void ModalPopUpContentManager::onKeyDown(display::Event& e) {
  auto* key = dynamic_cast<runtime::KeyboardEvent*>(&e);
  if (!key || (key->keyCode() != runtime::KeyboardEvent::BACK && key->keyCode() != runtime::KeyboardEvent::ESCAPE))
    return;
  // Only the top pop-up answers; one below waits for its turn.
  auto* manager = PopUpManager::current();
  // With two of these pop-ups stacked, one back press closes the upper one only; the lower one
  // returns here and leaves the event untouched.
  if (!popUp_ || !manager || !manager->isTopLevelPopUp(popUp_.get())) return;
  e.preventDefault();
  e.stopImmediatePropagation();
  close();
}

void ModalPopUpContentManager::onPopUpRemovedFromStage(display::Event& e) {
  // Only the departure of the pop-up itself counts, not an event that has another object as its
  // target.
  if (e.target() != popUp_.get()) return;
  // Taken down by someone else: what is left is the bookkeeping and the announcement.
  finish(false, true);
}

// Needs content_, popUp_ and stage_ as open() left them, so it has to run before finish() clears
// the first two.
void ModalPopUpContentManager::stopListening() {
  if (content_) {
    content_->removeEventListener(display::Event::CLOSE, this, &ModalPopUpContentManager::onCloseRequest);
    content_->removeEventListener(display::Event::RESIZE, this, &ModalPopUpContentManager::onResize);
  }
  if (popUp_) {
    popUp_->removeEventListener(display::Event::CLOSE, this, &ModalPopUpContentManager::onCloseRequest);
    popUp_->removeEventListener(display::Event::REMOVED_FROM_STAGE, this,
                                &ModalPopUpContentManager::onPopUpRemovedFromStage);
  }
  if (auto stage = stage_.lock())
    stage->removeEventListener(display::Event::RESIZE, this, &ModalPopUpContentManager::onResize);
  stage_.reset();
  if (keySource_)
    keySource_->removeEventListener(runtime::KeyboardEvent::KEY_DOWN, this, &ModalPopUpContentManager::onKeyDown);
  keySource_ = nullptr;
}

// The order matters. Listeners go first, so that removing the pop-up does not come back in through
// onPopUpRemovedFromStage(). The members are emptied next, while the locals keep both objects
// alive for releasePopUp(). The close event comes last, when isOpen() is already false, so a
// handler can open new content on this manager straight away.
void ModalPopUpContentManager::finish(bool takeDown, bool announce) {
  if (!content_) return;
  stopListening();
  auto popUp = std::move(popUp_);
  auto content = std::move(content_);
  popUp_.reset();
  content_.reset();
  source_.reset();
  if (takeDown)
    if (auto* manager = PopUpManager::current(); manager && manager->isPopUp(popUp.get()))
      manager->removePopUp(popUp.get(), false);
  releasePopUp(popUp, content);
  if (announce) dispatchEventWith(display::Event::CLOSE);
}

}  // namespace platform::controls
