/*
 * Keeps a single web-page panel and passes show and hide requests to it. The panel needs a
 * display, so the constructor tries to make it and each show tries again while it is still
 * missing; hiding never makes one. Handlers given to a show go to the panel with that request,
 * beside the fixed ones set at creation.
 */
#include "app/core/WebPageManager.h"

#include "app/core/StageManager.h"
#include "app/utils/Log.h"
#include "app/utils/Singleton.h"
#include "platform/display/Display.h"

namespace app {
namespace {

namespace display = platform::display;
namespace runtime = platform::runtime;

}  // namespace

WebPageManager& WebPageManager::getInstance() { return Singleton<WebPageManager>::get(); }

WebPageManager::WebPageManager() {
  Singleton<WebPageManager>::claim(this, "singletone class");
  ensurePanel();
}

WebPageManager::~WebPageManager() {
  if (webPagePanel_) webPagePanel_->removeFromParent();
  Singleton<WebPageManager>::release(this);
}

bool WebPageManager::ensurePanel() {
  if (webPagePanel_) return true;
  // StageManager has no display until its run has begun, so the current display serves as the
  // fallback.
  display::Display* framework = StageManager::getInstance().displayFramework();
  if (!framework) framework = display::Display::current();
  if (!framework) return false;
  webPagePanel_ = WebPagePanel::create(
      framework->overlay(), [this](runtime::LocationChangeEvent& e) { checkComplete(e.location()); },
      [this](runtime::LocationChangeEvent& e) { checkComplete(e.location()); },
      [](runtime::ErrorEvent& e) { Log::print("WebPageManager", "ErrorEvent", e.text(), e.errorID()); },
      [this](display::Event&) {
        // The member stays null until create() has returned, so a completion reported during
        // creation is passed over.
        if (webPagePanel_) checkComplete(webPagePanel_->pageLocation());
      },
      [] {});
  return true;
}

void WebPageManager::showWebPagePanel(const std::string& url, unsigned delayMs, WebPagePanel::LocationHandler onChang,
                                      WebPagePanel::LocationHandler onChangeing,
                                      WebPagePanel::CompleteHandler onComplete) {
  // With no display the request is logged and dropped, not queued; the caller's handlers are then
  // not run.
  if (!ensurePanel()) {
    Log::print("WebPageManager", "no display for the web-page panel", url);
    return;
  }
  webPagePanel_->showPanel(url, delayMs, std::move(onChang), std::move(onChangeing), std::move(onComplete));
}

void WebPageManager::hidePanel() {
  if (webPagePanel_) webPagePanel_->hidePanel();
}

void WebPageManager::checkComplete(const std::string& location) { (void)location; }

}  // namespace app
