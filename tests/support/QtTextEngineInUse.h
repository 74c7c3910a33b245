#pragma once

#include "platform/display/TextEngine.h"
#include "platform/qt/QtTextEngine.h"

namespace testsupport {

// The Qt text engine measures and draws texts while this lives; the engine that
// was installed before comes back after, so no later test inherits it.
class QtTextEngineInUse {
 public:
  QtTextEngineInUse() : before_(platform::display::TextEngine::instance()) { platform::qt::QtTextEngine::install(); }
  ~QtTextEngineInUse() { platform::display::TextEngine::setInstance(before_); }
  QtTextEngineInUse(const QtTextEngineInUse&) = delete;
  QtTextEngineInUse& operator=(const QtTextEngineInUse&) = delete;

 private:
  platform::display::TextEngine* before_;
};

}  // namespace testsupport
