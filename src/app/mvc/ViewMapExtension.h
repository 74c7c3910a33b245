#pragma once

#include <memory>

#include "app/mvc/IViewMap.h"
#include "platform/display/Display.h"
#include "platform/mvc/IExtension.h"

namespace app {

// Makes the one shared ViewMap as soon as the display framework instance is given
// to the context's configure(); until then no view of the display gets a mediator.
class ViewMapExtension : public platform::mvc::IExtension {
 public:
  void extend(platform::mvc::Context& context) override;

  // The shared view map, null until the display instance arrived.
  std::shared_ptr<IViewMap> viewMap() const { return viewMap_; }
  const std::shared_ptr<platform::display::Display>& displayFramework() const { return displayFramework_; }

  std::string className() const override { return "ViewMapExtension"; }

 private:
  std::shared_ptr<platform::display::Display> displayFramework_;
  std::shared_ptr<IViewMap> viewMap_;
};

}  // namespace app
