#pragma once

#include <limits>
#include <memory>

#include "platform/base/EventDispatcher.h"
#include "platform/display/DisplayObject.h"

namespace platform::controls {

// Shows one content at a time as a pop-up, for a control that opens one (a
// picker's list). It sends "close" each time it closes a content, whatever
// closed it (close(), the back or escape key, a tap outside, the content's own
// "close").
class IPopUpContentManager : public display::EventDispatcher {
 public:
  // The key-down priority of open content managers: above every screen.
  static constexpr int kKeyPriority = std::numeric_limits<int>::max();

  ~IPopUpContentManager() override = default;

  // Opens the content for `source` (the control that asked). Refused, with a
  // diagnostics line and false, while a content is open: the open one stays.
  virtual bool open(const std::shared_ptr<display::DisplayObject>& content, display::DisplayObject* source) = 0;
  // Closes the open content, if any; it is taken down, not disposed.
  virtual void close() = 0;
  // Closes and lets go of everything; the manager may be opened again.
  virtual void dispose() = 0;
  virtual bool isOpen() const = 0;

  std::string className() const override { return "IPopUpContentManager"; }
};

}  // namespace platform::controls
