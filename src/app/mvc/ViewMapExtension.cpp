/*
 * Registers a handler for display instances given to the context; the first one builds the view
 * map over the context's mediator map, and later ones change nothing.
 */
#include "app/mvc/ViewMapExtension.h"

#include "app/mvc/ViewMap.h"
#include "platform/mvc/Context.h"

namespace app {

void ViewMapExtension::extend(platform::mvc::Context& context) {
  context.addConfigHandler<platform::display::Display>(
      [this, &context](const std::shared_ptr<platform::display::Display>& display) {
        if (viewMap_) return;  // one shared view map per context
        displayFramework_ = display;
        viewMap_ = std::make_shared<ViewMap>(display, context.mediatorMap());
      });
}

}  // namespace app
