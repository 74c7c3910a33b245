#include "app/core/MainConfigManager.h"

#include <stdexcept>

#include "app/core/StageManager.h"
#include "app/utils/Log.h"
#include "platform/mvc/Context.h"
#include "platform/runtime/Diagnostics.h"

namespace app {
namespace {

MainConfigManager* instance = nullptr;

std::unique_ptr<MainConfigManager>& holder() {
  static std::unique_ptr<MainConfigManager> h;
  return h;
}

}  // namespace

MainConfigManager& MainConfigManager::getInstance() {
  if (!instance) holder() = std::make_unique<MainConfigManager>();
  return *instance;
}

void MainConfigManager::resetForTests() { holder().reset(); }

MainConfigManager::MainConfigManager() {
  if (instance) throw std::logic_error("Singleton class");
  instance = this;
}

MainConfigManager::~MainConfigManager() {
  if (instance == this) instance = nullptr;
}

void MainConfigManager::addConfig(std::type_index configClass, const ConfigFactory& make) {
  if (installed_.count(configClass)) return;
  auto* context = StageManager::getInstance().contenxt();
  auto config = make ? make() : nullptr;
  if (!context || !config) {
    // Left uninstalled, so that a later screen of the feature installs it once the context exists.
    platform::runtime::writeDiagnostic("MainConfigManager: no context to install a configuration into");
    return;
  }
  installed_.insert(configClass);
  context->configure(config);
  Log::print("MainConfigManager", config->className(), "init already");
}

}  // namespace app
