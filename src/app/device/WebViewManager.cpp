#include "app/device/WebViewManager.h"

#include <stdexcept>

#include "app/core/WebPageManager.h"
#include "app/device/NativeServiceConfig.h"
#include "app/device/WebViewGpsManager.h"
#include "app/event/MvcEvent.h"
#include "app/utils/Log.h"
#include "app/utils/MvcEventDispatcher.h"
#include "platform/runtime/Runtime.h"

namespace app {
namespace {

WebViewManager* instance = nullptr;

std::unique_ptr<WebViewManager>& holder() {
  static std::unique_ptr<WebViewManager> h;
  return h;
}

}  // namespace

WebViewManager& WebViewManager::getInstance() {
  if (!instance) holder() = std::make_unique<WebViewManager>();
  return *instance;
}

bool WebViewManager::exists() { return instance != nullptr; }

void WebViewManager::resetForTests() { holder().reset(); }

WebViewManager::WebViewManager() {
  if (instance) throw std::logic_error("Singleton class");
  instance = this;
  auto channel = MvcEventDispatcher::getInstance(NativeServiceConfig::APP_MAIN);
  channel->addEventListener(NativeServiceConfig::WEB_VIEW, this, &WebViewManager::onWebView);
  channel_ = channel;
  if (!openInWebPagePanel)
    openInWebPagePanel = [](const std::string& url) { WebPageManager::getInstance().showWebPagePanel(url); };
}

WebViewManager::~WebViewManager() {
  if (auto channel = channel_.lock()) channel->removeListenersOf(this);
  if (instance == this) instance = nullptr;
}

void WebViewManager::onWebView(platform::display::Event& event) {
  auto* request = dynamic_cast<MvcEvent*>(&event);
  if (!request || !request->data().isString()) return;  // data that is no text is no address
  const std::string& url = request->data().asString();
  if (platform::runtime::Runtime::current().device.manufacturer.find("iOS") != std::string::npos) {
    if (openInWebPagePanel) {
      openInWebPagePanel(url);
    } else {
      Log::print(*this, "no web-page panel for the map page", url);
    }
    return;
  }
  WebViewGpsManager::getInstance().gpsFunction(url);
}

}  // namespace app
