/*
 * Routes requests for a map page to one of two places, chosen by the device's manufacturer text:
 * the in-app panel on iOS, the native web view elsewhere. The constructor subscribes to the
 * channel and fills the panel hook if it is empty; onWebView does the choosing for each request.
 */
#include "app/device/WebViewManager.h"

#include "app/core/WebPageManager.h"
#include "app/device/NativeServiceConfig.h"
#include "app/device/WebViewGpsManager.h"
#include "app/event/MvcEvent.h"
#include "app/utils/Log.h"
#include "app/utils/MvcEventDispatcher.h"
#include "app/utils/Singleton.h"
#include "platform/runtime/Runtime.h"

namespace app {

WebViewManager& WebViewManager::getInstance() { return Singleton<WebViewManager>::get(); }

bool WebViewManager::exists() { return Singleton<WebViewManager>::current() != nullptr; }

WebViewManager::WebViewManager() {
  Singleton<WebViewManager>::claim(this, "Singleton class");
  auto channel = MvcEventDispatcher::getInstance(NativeServiceConfig::APP_MAIN);
  channel->addEventListener(NativeServiceConfig::WEB_VIEW, this, &WebViewManager::onWebView);
  channel_ = channel;
  // The hook is static and outlives the bridge, so its closure captures nothing from this object.
  if (!openInWebPagePanel)
    openInWebPagePanel = [](const std::string& url) { WebPageManager::getInstance().showWebPagePanel(url); };
}

WebViewManager::~WebViewManager() {
  Singleton<WebViewManager>::release(this);
}

void WebViewManager::onWebView(platform::display::Event& event) {
  auto* request = dynamic_cast<MvcEvent*>(&event);
  if (!request || !request->data().isString()) return;  // data that is no text is no address
  const std::string& url = request->data().asString();
  // A case-sensitive search anywhere in the text, so "iOS" need not stand alone.
  if (platform::runtime::Runtime::current().device.manufacturer.find("iOS") != std::string::npos) {
    if (openInWebPagePanel) {
      openInWebPagePanel(url);
    } else {
      // Reached only if the hook was emptied after the constructor had filled it.
      Log::print(*this, "no web-page panel for the map page", url);
    }
    return;
  }
  // The answer is dropped, so an empty text, as for an empty address, leaves no trace here.
  WebViewGpsManager::getInstance().gpsFunction(url);
}

}  // namespace app
