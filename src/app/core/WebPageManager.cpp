#include "app/core/WebPageManager.h"

#include <stdexcept>

#include "app/core/StageManager.h"
#include "app/utils/Log.h"
#include "platform/display/Display.h"

namespace app {
namespace {

namespace display = platform::display;
namespace runtime = platform::runtime;

WebPageManager* instance = nullptr;

std::unique_ptr<WebPageManager>& holder() {
  static std::unique_ptr<WebPageManager> h;
  return h;
}

}  // namespace

WebPageManager& WebPageManager::getInstance() {
  if (!instance) holder() = std::make_unique<WebPageManager>();
  return *instance;
}

void WebPageManager::resetForTests() { holder().reset(); }

WebPageManager::WebPageManager() {
  if (instance) throw std::logic_error("singletone class");
  instance = this;
  ensurePanel();
}

WebPageManager::~WebPageManager() {
  if (webPagePanel_) webPagePanel_->removeFromParent();
  if (instance == this) instance = nullptr;
}

bool WebPageManager::ensurePanel() {
  if (webPagePanel_) return true;
  display::Display* framework = StageManager::getInstance().displayFramework();
  if (!framework) framework = display::Display::current();
  if (!framework) return false;
  webPagePanel_ = WebPagePanel::create(
      framework->overlay(), [this](runtime::LocationChangeEvent& e) { checkComplete(e.location()); },
      [this](runtime::LocationChangeEvent& e) { checkComplete(e.location()); },
      [](runtime::ErrorEvent& e) { Log::print("WebPageManager", "ErrorEvent", e.text(), e.errorID()); },
      [this](display::Event&) {
        if (webPagePanel_) checkComplete(webPagePanel_->pageLocation());
      },
      [] {});
  return true;
}

void WebPageManager::showWebPagePanel(const std::string& url, unsigned delayMs, WebPagePanel::LocationHandler onChang,
                                      WebPagePanel::LocationHandler onChangeing,
                                      WebPagePanel::CompleteHandler onComplete) {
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
