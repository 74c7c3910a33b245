/*
 * Caches screens in two maps, classes by type and ready instances by address.
 */
#include "app/core/ScreenManager.h"

#include "app/utils/Singleton.h"

namespace app {

ScreenManager& ScreenManager::getInstance() { return Singleton<ScreenManager>::get(); }

ScreenManager::ScreenManager() {
  Singleton<ScreenManager>::claim(this, "sigleton class");
}

ScreenManager::~ScreenManager() { Singleton<ScreenManager>::release(this); }

ScreenManager::ScreenSource ScreenManager::generateScreen(const ScreenSource& screen, bool isCreateOnlyOnce) {
  if (const auto* object = std::get_if<DisplayObjectPtr>(&screen)) {
    // The kept pointer holds the object alive, so its address stays a unique key; a null one is
    // not stored.
    if (*object) byObject_[object->get()] = *object;
    return screen;
  }
  const auto& cls = std::get<ScreenClass>(screen);
  if (!isCreateOnlyOnce) {
    // This replaces an instance cached earlier for the class, so the next create-once request
    // makes a new one.
    byClass_.insert_or_assign(cls.type(), screen);
    return screen;
  }
  auto it = byClass_.find(cls.type());
  // A class kept unmade by an earlier call without isCreateOnlyOnce is made now.
  if (it == byClass_.end() || std::holds_alternative<ScreenClass>(it->second))
    it = byClass_.insert_or_assign(cls.type(), ScreenSource(cls.make())).first;
  return it->second;
}

void ScreenManager::clearAllScreen() {
  byClass_.clear();
  byObject_.clear();
}

}  // namespace app
