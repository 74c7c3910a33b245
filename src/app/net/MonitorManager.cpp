#include "app/net/MonitorManager.h"

#include <stdexcept>
#include <utility>

namespace app {
namespace {

MonitorManager* instance = nullptr;

std::unique_ptr<MonitorManager>& holder() {
  static std::unique_ptr<MonitorManager> h;
  return h;
}

}  // namespace

MonitorManager& MonitorManager::getInstance() {
  if (!instance) holder() = std::make_unique<MonitorManager>();
  return *instance;
}

void MonitorManager::resetForTests() { holder().reset(); }

MonitorManager::MonitorManager() {
  if (instance) throw std::logic_error("Singleton Class");
  instance = this;
}

MonitorManager::~MonitorManager() {
  if (instance == this) instance = nullptr;
}

void MonitorManager::addMonitor(std::shared_ptr<MonitorNetVO> value) {
  if (!value) return;
  while (list_.size() >= MAX_LINE) list_.pop_back();
  list_.push_front(std::move(value));
}

}  // namespace app
