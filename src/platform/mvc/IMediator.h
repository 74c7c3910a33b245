#pragma once

#include <memory>

#include "platform/base/NativeObject.h"
#include "platform/display/DisplayObject.h"

namespace platform::mvc {

class EventBus;
class LocalEventMap;

// What the mediator map needs of a mediator. The map wires it explicitly: the
// local event map and the bus, then the view, then initialize(); on the view's
// removal destroy(), then the view is cleared (set to null).
class IMediator : public runtime::NativeObject, public std::enable_shared_from_this<IMediator> {
 public:
  virtual void setEventMap(std::shared_ptr<LocalEventMap> eventMap) = 0;
  virtual void setEventDispatcher(std::shared_ptr<EventBus> bus) = 0;
  virtual void setViewComponent(std::shared_ptr<display::DisplayObject> view) = 0;
  virtual void initialize() = 0;
  virtual void destroy() = 0;
  std::string className() const override { return "Mediator"; }
};

}  // namespace platform::mvc
