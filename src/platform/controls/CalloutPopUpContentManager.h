#pragma once

#include <functional>
#include <memory>

#include "platform/controls/Callout.h"
#include "platform/controls/ModalPopUpContentManager.h"

namespace platform::controls {

// Shows the content in a callout next to the object that opened it: below it
// when the callout fits there, else above it when it fits there, else on the
// side with more room, cut to that room; always inside the stage less the
// callout's stage padding (KitDefaults::calloutStagePadding). The arrow points
// at the middle of the source. The tablet pop-up of a picker's list.
class CalloutPopUpContentManager : public ModalPopUpContentManager {
 public:
  using CalloutFactory = std::function<std::shared_ptr<Callout>()>;

  CalloutPopUpContentManager() = default;
  ~CalloutPopUpContentManager() override { closeQuietly(); }

  // Makes the callout of each opening; empty: a plain Callout (which a theme styles).
  const CalloutFactory& calloutFactory() const { return calloutFactory_; }
  void setCalloutFactory(CalloutFactory f) { calloutFactory_ = std::move(f); }
  // The callout of the open content; null while closed.
  std::shared_ptr<Callout> callout() const { return std::dynamic_pointer_cast<Callout>(popUp()); }

  std::string className() const override { return "CalloutPopUpContentManager"; }

 protected:
  std::shared_ptr<display::DisplayObject> makePopUp(const std::shared_ptr<display::DisplayObject>& content) override;
  void releasePopUp(const std::shared_ptr<display::DisplayObject>& popUp,
                    const std::shared_ptr<display::DisplayObject>& content) override;
  void layoutPopUp(display::DisplayObject& popUp, double stageWidth, double stageHeight) override;

 private:
  CalloutFactory calloutFactory_;
};

}  // namespace platform::controls
