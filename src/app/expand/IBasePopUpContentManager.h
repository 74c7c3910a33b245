#pragma once

#include <memory>

#include "platform/controls/IPopUpContentManager.h"
#include "platform/display/DisplayObject.h"

namespace app {

// The app's pop-up content managers as UIManager holds them: one content at a
// time, opened modal or not, with a switch for following stage touches so that
// the top manager can quiet the ordinary one while it shows something.
class IBasePopUpContentManager : public platform::controls::IPopUpContentManager {
 public:
  ~IBasePopUpContentManager() override = default;

  virtual bool hasContent() const = 0;
  virtual bool isTop() const = 0;
  virtual void setIsTop(bool value) = 0;
  // Stops following touches on the display stage (taps on the overlay).
  virtual void removeStage_touchHandler() = 0;
  // Follows touches on the display stage again.
  virtual void addStage_touchHandler() = 0;
  // Opens a display object; refused with the diagnostics line "Pop-up content is
  // already defined." and false while a content is held, the held one staying.
  virtual bool toOpen(const std::shared_ptr<platform::display::DisplayObject>& content,
                      platform::display::DisplayObject* source, bool isModal = true) = 0;
  // Takes a pop-up down through the registry; the manager's hold on its own content is untouched.
  virtual bool removePopup(platform::display::DisplayObject* content, bool dispose = false) = 0;

  std::string className() const override { return "IBasePopUpContentManager"; }
};

}  // namespace app
