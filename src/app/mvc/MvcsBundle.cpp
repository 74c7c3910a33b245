/*
 * Sets the context's log level from whether the runtime is a debugger, then installs the extension
 * that supplies the context view.
 */
#include "app/mvc/MvcsBundle.h"

#include "platform/mvc/Context.h"
#include "platform/mvc/ContextViewExtension.h"
#include "platform/runtime/Runtime.h"

namespace app {

void MvcsBundle::extend(platform::mvc::Context& context) {
  const bool debugger = platform::runtime::Runtime::current().device.isDebugger;
  context.setLogLevel(debugger ? platform::mvc::Logger::DEBUG : 0);
  context.install<platform::mvc::ContextViewExtension>();
}

}  // namespace app
