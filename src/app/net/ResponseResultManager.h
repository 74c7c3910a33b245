#pragma once

#include "platform/base/Value.h"

namespace app {

// The result hook: receives the `result` object a reply may carry (its "changes",
// "tips" and "notify"). The client acts on none of them; a debug run notes which came.
// Reached through getInstance(); making a second one throws "Singleton Class".
class ResponseResultManager {
 public:
  static ResponseResultManager& getInstance();

  ResponseResultManager();
  ~ResponseResultManager();
  ResponseResultManager(const ResponseResultManager&) = delete;
  ResponseResultManager& operator=(const ResponseResultManager&) = delete;

  void setResult(const platform::runtime::Value& data);
};

}  // namespace app
