#include "app/core/ScreenManager.h"

#include <stdexcept>

namespace app {
namespace {

ScreenManager* instance = nullptr;

std::unique_ptr<ScreenManager>& holder() {
  static std::unique_ptr<ScreenManager> h;
  return h;
}

}  // namespace

ScreenManager& ScreenManager::getInstance() {
  if (!instance) holder() = std::make_unique<ScreenManager>();
  return *instance;
}

void ScreenManager::resetForTests() { holder().reset(); }

ScreenManager::ScreenManager() {
  if (instance) throw std::logic_error("sigleton class");
  instance = this;
}

ScreenManager::~ScreenManager() {
  if (instance == this) instance = nullptr;
}

ScreenManager::ScreenSource ScreenManager::generateScreen(const ScreenSource& screen, bool isCreateOnlyOnce) {
  if (const auto* object = std::get_if<DisplayObjectPtr>(&screen)) {
    if (*object) byObject_[object->get()] = *object;
    return screen;
  }
  const auto& cls = std::get<ScreenClass>(screen);
  if (!isCreateOnlyOnce) {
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
