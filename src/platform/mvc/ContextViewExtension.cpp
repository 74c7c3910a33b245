/*
 * Registers a handler that copies the view out of a ContextView into the context; once a non-null
 * view is set, later ones only log a warning.
 */
#include "platform/mvc/ContextViewExtension.h"

#include "platform/mvc/Context.h"
#include "platform/mvc/ContextView.h"

namespace platform::mvc {

void ContextViewExtension::extend(Context& context) {
  context.addConfigHandler<ContextView>([&context](const std::shared_ptr<ContextView>& cv) {
    if (context.contextView()) {
      context.logger().warn("ContextViewExtension", "the context view is already set; another is ignored");
      return;
    }
    context.setContextView(cv->view);
  });
}

}  // namespace platform::mvc
