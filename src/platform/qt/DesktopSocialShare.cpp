/*
 * Turns a share request into a delayed error callback and ignores the key and the platform
 * settings. The handlers sit in one shared object that setHandlers overwrites in place, so a
 * waiting outcome calls whichever handlers are set when it runs.
 */
#include "platform/qt/DesktopSocialShare.h"

#include "platform/runtime/Diagnostics.h"
#include "platform/runtime/Scheduler.h"

namespace platform::qt {

DesktopSocialShare::DesktopSocialShare(runtime::Scheduler& scheduler)
    : scheduler_(scheduler), handlers_(std::make_shared<Handlers>()) {}

void DesktopSocialShare::open(const std::string&, bool) {
  // The key is the app's own secret with the sharing service: it is not written anywhere.
}

void DesktopSocialShare::configurePlatform(int, const runtime::Value&) {}

void DesktopSocialShare::setHandlers(Handlers handlers) { *handlers_ = std::move(handlers); }

void DesktopSocialShare::share(int platform, const runtime::Value&) {
  runtime::writeDiagnostic("share: no sharing service on this desktop (platform " + std::to_string(platform) + ")");
  std::weak_ptr<Handlers> weak = handlers_;
  scheduler_.setTimeout(0, [weak, platform] {
    // The lock keeps the handlers' object alive during the call, even if the callback destroys the
    // service.
    const auto handlers = weak.lock();
    if (handlers && handlers->error)
      handlers->error(platform, kShareAction, runtime::Value::object({{"message", kNotAvailable}}));
  });
}

}  // namespace platform::qt
