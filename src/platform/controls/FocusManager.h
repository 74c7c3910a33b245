#pragma once

#include <memory>
#include <vector>

#include "platform/base/EventDispatcher.h"
#include "platform/display/DisplayObjectContainer.h"

namespace platform::display {
class Display;
}

namespace platform::controls {

// Which object has the focus, per scope. The stage is the bottom scope; each
// container pop-up pushes a scope of its own while it is open, and only objects
// inside the top scope may take the focus then. When a scope goes, the focus of
// the scope below it is in force again. Sends "change" whenever the object in
// focus changes (scopes coming and going included), so editors can follow.
//
// One per display: Display::service<FocusManager>(), or current().
class FocusManager : public display::EventDispatcher {
 public:
  explicit FocusManager(display::Display& display);

  // The manager of the current display; null without a display.
  static FocusManager* current();

  void pushScope(const std::shared_ptr<display::DisplayObjectContainer>& root);
  // Drops the scope of this root, wherever it is in the stack.
  void removeScope(const display::DisplayObject* root);
  // The root of the scope in force: the top pop-up's, else the stage.
  display::DisplayObjectContainer* activeScope() const;
  bool isInActiveScope(const display::DisplayObject* object) const;
  int numScopes() const { return int(scopes_.size()); }

  // The object in focus in the scope in force; null when none.
  display::DisplayObject* focus() const;
  // Gives the focus to an object of the scope in force (null clears it); an
  // object outside that scope is refused and false returned.
  bool setFocus(display::DisplayObject* object);

  std::string className() const override { return "FocusManager"; }

 private:
  struct Scope {
    std::weak_ptr<display::DisplayObjectContainer> root;
    const display::DisplayObject* identity = nullptr;
    std::weak_ptr<display::DisplayObject> focus;
  };
  Scope& top();
  const Scope& top() const;
  void announceIfChanged(const display::DisplayObject* before);

  Scope stageScope_;
  std::vector<Scope> scopes_;
};

}  // namespace platform::controls
