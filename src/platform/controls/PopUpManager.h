#pragma once

#include <memory>
#include <vector>

#include "platform/controls/KitDefaults.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/base/Lifetime.h"

namespace platform::display {
class Display;
}

namespace platform::controls {

// The pop-ups of one display, on its stage above everything else: the last one
// added is the top-level pop-up. A modal pop-up stands over an overlay that
// covers the stage and takes every touch meant for what lies below; a tap on
// the overlay (a touch that began on it and ends) makes the pop-up send
// "close", which the content managers answer by closing. A container pop-up
// gets its own focus scope while it is open.
//
// A pop-up leaves the registry however it leaves the stage (removePopUp, its own
// removeFromParent, a parent of its own taking it); its overlay goes with it.
// Overlays follow the stage's size, and centred pop-ups are centred again, when
// the stage is resized.
//
// One per display: Display::service<PopUpManager>(), or current().
class PopUpManager {
 public:
  explicit PopUpManager(display::Display& display);
  ~PopUpManager();
  PopUpManager(const PopUpManager&) = delete;
  PopUpManager& operator=(const PopUpManager&) = delete;

  // The manager of the current display; null without a display.
  static PopUpManager* current();

  // Makes the overlay of modal pop-ups that bring none of their own; empty:
  // the kit's default (KitDefaults::popUpOverlayFactory, a translucent black quad).
  const OverlayFactory& overlayFactory() const { return overlayFactory_; }
  void setOverlayFactory(OverlayFactory factory) { overlayFactory_ = std::move(factory); }

  // Adding a pop-up that is open already brings it (and its overlay) to the top.
  void addPopUp(const std::shared_ptr<display::DisplayObject>& popUp, bool isModal = true, bool isCentered = true,
                const OverlayFactory& customOverlayFactory = nullptr);
  // Returns false, with a diagnostics line, for an object that is not a pop-up.
  bool removePopUp(display::DisplayObject* popUp, bool dispose = false);
  bool isPopUp(const display::DisplayObject* popUp) const;
  bool isTopLevelPopUp(const display::DisplayObject* popUp) const;
  // Places the pop-up in the middle of the stage (a control is validated first).
  void centerPopUp(display::DisplayObject* popUp);
  // The overlay under a modal pop-up; null for others.
  display::DisplayObject* overlayFor(const display::DisplayObject* popUp) const;
  int numPopUps() const { return int(popUps_.size()); }
  // The open pop-ups, bottom to top.
  std::vector<display::DisplayObject*> popUps() const;

  // What this object listens to, and the closures it guarded, end with it.
  base::Lifetime& lifetime() { return lifetime_; }

 private:
  struct Entry {
    std::weak_ptr<display::DisplayObject> popUp;
    display::DisplayObject* identity = nullptr;
    std::shared_ptr<display::DisplayObject> overlay;
    bool centered = false;
  };

  Entry* find(const display::DisplayObject* popUp);
  const Entry* find(const display::DisplayObject* popUp) const;
  void onPopUpRemovedFromStage(display::Event& e);
  void onOverlayTouch(display::Event& e);
  void onStageResize(display::Event& e);
  void forget(const display::DisplayObject* popUp);
  void watchStage(bool on);

  display::Display& display_;
  OverlayFactory overlayFactory_;
  std::vector<Entry> popUps_;
  bool watchingStage_ = false;
  base::Lifetime lifetime_;
};

}  // namespace platform::controls
