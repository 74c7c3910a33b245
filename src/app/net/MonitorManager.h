#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "app/net/MonitorNetVO.h"

namespace app {

// The in-memory exchange monitor: the last MAX_LINE exchanges with the club server,
// newest first. The server client files the records; nothing is saved. Reached
// through getInstance(); making a second one throws "Singleton Class".
class MonitorManager {
 public:
  static constexpr std::uint32_t MAX_LINE = 100;

  static MonitorManager& getInstance();

  MonitorManager();
  ~MonitorManager();
  MonitorManager(const MonitorManager&) = delete;
  MonitorManager& operator=(const MonitorManager&) = delete;

  // Files one record in front, dropping the oldest once MAX_LINE are kept. Null is ignored.
  void addMonitor(std::shared_ptr<MonitorNetVO> value);
  void clear() { list_.clear(); }
  const std::deque<std::shared_ptr<MonitorNetVO>>& monitorList() const { return list_; }

 private:
  std::deque<std::shared_ptr<MonitorNetVO>> list_;
};

}  // namespace app
