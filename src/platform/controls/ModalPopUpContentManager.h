#pragma once

#include <memory>

#include "platform/controls/IPopUpContentManager.h"
#include "platform/controls/KitDefaults.h"

namespace platform::runtime {
class NativeApplication;
}

namespace platform::controls {

// What the kit's content managers share: the content goes up as a modal pop-up
// (itself, or inside a wrapper a subclass makes) and closes on the back or
// escape key while it is the top-level pop-up (the key goes no further), on a
// tap on its overlay, on its own "close", or when something else takes it off
// the stage. The subclass places it, again whenever the stage or a control
// content resizes.
class ModalPopUpContentManager : public IPopUpContentManager {
 public:
  ModalPopUpContentManager();
  ~ModalPopUpContentManager() override;

  bool open(const std::shared_ptr<display::DisplayObject>& content, display::DisplayObject* source) override;
  void close() override;
  void dispose() override { close(); }
  bool isOpen() const override { return content_ != nullptr; }

  const std::shared_ptr<display::DisplayObject>& content() const { return content_; }
  // The object standing on the stage as the pop-up: the content or its wrapper.
  const std::shared_ptr<display::DisplayObject>& popUp() const { return popUp_; }

  // The overlay under the content; empty: the pop-up manager's.
  const OverlayFactory& overlayFactory() const { return overlayFactory_; }
  void setOverlayFactory(OverlayFactory f) { overlayFactory_ = std::move(f); }
  // The priority at which the open manager listens to key-down; takes effect at the next open.
  int keyPriority() const { return keyPriority_; }
  void setKeyPriority(int p) { keyPriority_ = p; }

  // Places the pop-up now.
  void layout();

  std::string className() const override { return "ModalPopUpContentManager"; }

 protected:
  // What goes on the stage for this content; the content itself by default.
  virtual std::shared_ptr<display::DisplayObject> makePopUp(const std::shared_ptr<display::DisplayObject>& content);
  // Lets go of a wrapper made by makePopUp (the content leaves it), after the pop-up is down.
  virtual void releasePopUp(const std::shared_ptr<display::DisplayObject>& popUp,
                            const std::shared_ptr<display::DisplayObject>& content) {
    (void)popUp;
    (void)content;
  }
  // Sizes and places the pop-up on a stage of this size.
  virtual void layoutPopUp(display::DisplayObject& popUp, double stageWidth, double stageHeight) = 0;
  display::DisplayObject* source() const { return source_.lock().get(); }
  // Takes the content down without announcing it; for the destructors of subclasses,
  // whose releasePopUp() must still run.
  void closeQuietly() { finish(true, false); }

 private:
  void onCloseRequest(display::Event& e);
  void onResize(display::Event& e);
  void onKeyDown(display::Event& e);
  void onPopUpRemovedFromStage(display::Event& e);
  void stopListening();
  void finish(bool takeDown, bool announce);

  std::shared_ptr<display::DisplayObject> content_;
  std::shared_ptr<display::DisplayObject> popUp_;
  std::weak_ptr<display::DisplayObject> source_;
  std::weak_ptr<display::Stage> stage_;
  runtime::NativeApplication* keySource_ = nullptr;
  OverlayFactory overlayFactory_;
  int keyPriority_ = kKeyPriority;
  bool layingOut_ = false;
};

}  // namespace platform::controls
