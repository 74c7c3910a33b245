#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeindex>

#include "platform/base/NativeObject.h"

namespace app {

// Installs a feature configuration into the MVC context once, when the first
// screen of that feature is made. Reached through getInstance(); making a
// second one throws "Singleton class".
class MainConfigManager {
 public:
  using ConfigFactory = std::function<std::shared_ptr<platform::runtime::NativeObject>()>;

  static MainConfigManager& getInstance();

  MainConfigManager();
  ~MainConfigManager();
  MainConfigManager(const MainConfigManager&) = delete;
  MainConfigManager& operator=(const MainConfigManager&) = delete;

  // Configures the context (StageManager's) with a new C, unless C was installed
  // before; C's configure() runs before this returns.
  template <class C>
  void addConfig() {
    addConfig(typeid(C), [] { return std::static_pointer_cast<platform::runtime::NativeObject>(std::make_shared<C>()); });
  }
  // The same for a class known by its identity and its factory.
  void addConfig(std::type_index configClass, const ConfigFactory& make);

  bool isInstalled(std::type_index configClass) const { return installed_.count(configClass) != 0; }

 private:
  std::set<std::type_index> installed_;
};

}  // namespace app
