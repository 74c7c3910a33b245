/*
 * Keeps the set of configuration classes already installed and hands each new one to
 * StageManager's context. A repeated request returns before its factory runs.
 */
#include "app/core/MainConfigManager.h"

#include "app/core/StageManager.h"
#include "app/utils/Log.h"
#include "app/utils/Singleton.h"
#include "platform/mvc/Context.h"
#include "platform/runtime/Diagnostics.h"

namespace app {

MainConfigManager& MainConfigManager::getInstance() { return Singleton<MainConfigManager>::get(); }

MainConfigManager::MainConfigManager() {
  Singleton<MainConfigManager>::claim(this, "Singleton class");
}

MainConfigManager::~MainConfigManager() { Singleton<MainConfigManager>::release(this); }

void MainConfigManager::addConfig(std::type_index configClass, const ConfigFactory& make) {
  if (installed_.count(configClass)) return;
  auto* context = StageManager::getInstance().contenxt();
  auto config = make ? make() : nullptr;
  if (!context || !config) {
    // Left uninstalled, so that a later screen of the feature installs it once the context exists.
    platform::runtime::writeDiagnostic("MainConfigManager: no context to install a configuration into");
    return;
  }
  // Recorded before configure() runs, so that a request for the same class made from inside it
  // returns at once instead of installing a second instance.
  installed_.insert(configClass);
  context->configure(config);
  Log::print("MainConfigManager", config->className(), "init already");
}

}  // namespace app
