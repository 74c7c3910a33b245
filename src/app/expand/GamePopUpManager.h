#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"

namespace app {

// The app's pop-up registry: pop-ups stand on the display stage itself (or on
// `root` when one is set), above Main and all its layers; each modal one stands
// directly over its own dimming overlay. The last one added is the top-level
// pop-up. Lengths come from the viewport times mScale, since the stage is not
// scaled like Main. Taps on overlays are left to the content managers.
//
// A pop-up leaves the registry however it leaves the stage; its overlay goes with it.
class GamePopUpManager {
 public:
  using OverlayFactory = std::function<std::shared_ptr<platform::display::DisplayObject>()>;

  GamePopUpManager() = delete;

  // Adds the pop-up above everything; one that is open already stays where it is.
  static void addPopUp(const std::shared_ptr<platform::display::DisplayObject>& popUp, bool isModal = true,
                       bool isCentered = true, const OverlayFactory& customOverlayFactory = nullptr);
  // False, with the diagnostics line "Display object is not a pop-up.", for an object that is not one.
  static bool removePopUp(platform::display::DisplayObject* popUp, bool dispose = false);
  static bool isPopUp(const platform::display::DisplayObject* popUp);
  static bool isTopLevelPopUp(const platform::display::DisplayObject* popUp);
  // Whether a key event is the back key or escape meant for this open pop-up:
  // only the top-level pop-up answers (a picker's list over a panel goes first).
  // When it is, the key is stopped here and goes no further.
  static bool takeBackKey(platform::display::Event& e, const platform::display::DisplayObject* popUp);
  // Places the pop-up in the middle of the viewport (a control is validated first).
  static void centerPopUp(platform::display::DisplayObject* popUp);

  // Where pop-ups go; null: the display stage. Changing it moves the open
  // pop-ups, each over its overlay, without counting as closing them.
  static std::shared_ptr<platform::display::DisplayObjectContainer> root();
  static void setRoot(const std::shared_ptr<platform::display::DisplayObjectContainer>& value);

  // Makes overlays for modal pop-ups that bring none; empty: defaultOverlayFactory.
  static OverlayFactory overlayFactory;
  // A 100 x 100 black rectangle at alpha 0.5; the registry sizes it.
  static std::shared_ptr<platform::display::DisplayObject> defaultOverlayFactory();

  // The overlay of a modal pop-up (the POPUP_TO_OVERLAY map); null for others.
  static platform::display::DisplayObject* overlayFor(const platform::display::DisplayObject* popUp);
  // The open pop-ups, bottom to top.
  static std::vector<platform::display::DisplayObject*> popUps();
};

}  // namespace app
