/*
 * Wraps the runtime's push service behind a singleton that keeps no state of its own. Each
 * operation fetches the service afresh through context(), so a missing service shows up as an
 * exception at the call, not when the object is made.
 */
#include "app/device/Nimbro.h"

#include <stdexcept>

#include "app/utils/Singleton.h"
#include "platform/runtime/PushService.h"
#include "platform/runtime/Runtime.h"

namespace app {
namespace {

platform::runtime::PushService& context() {
  auto* push = platform::runtime::Runtime::current().push;
  if (!push) throw std::runtime_error("the push extension is not available");
  return *push;
}

}  // namespace

Nimbro& Nimbro::getInstance() { return Singleton<Nimbro>::get(Token{}); }

bool Nimbro::isSupported() {
  // A search within the text, so "Linux 3.4" counts as well as "Linux". It does not look at the
  // push pointer, and context() can still throw where this is true.
  return platform::runtime::Runtime::current().device.os.find("Linux") != std::string::npos;
}

std::string Nimbro::init() {
  auto id = context().deviceId();
  // A missing id becomes an exception, so a caller never stores an empty answer in its place.
  if (!id) throw std::runtime_error("the push extension gives no device id");
  return *id;
}

std::string Nimbro::startService(const std::string& title, const std::string& server) {
  return context().start(title, server);
}

std::string Nimbro::stopService() { return context().stop(); }

std::string Nimbro::sendView(const std::string& page, const std::string& label) {
  return context().reportPageView(page, label);
}

}  // namespace app
