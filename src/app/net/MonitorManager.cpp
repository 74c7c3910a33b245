/*
 * Keeps a bounded list of exchange records behind a singleton that the constructor claims and the
 * destructor releases.
 */
#include "app/net/MonitorManager.h"

#include <utility>

#include "app/utils/Singleton.h"

namespace app {

MonitorManager& MonitorManager::getInstance() { return Singleton<MonitorManager>::get(); }

MonitorManager::MonitorManager() {
  Singleton<MonitorManager>::claim(this, "Singleton Class");
}

MonitorManager::~MonitorManager() { Singleton<MonitorManager>::release(this); }

// Trims before inserting: a full list of 100 drops to 99, then returns to 100.
void MonitorManager::addMonitor(std::shared_ptr<MonitorNetVO> value) {
  if (!value) return;
  while (list_.size() >= MAX_LINE) list_.pop_back();
  list_.push_front(std::move(value));
}

}  // namespace app
