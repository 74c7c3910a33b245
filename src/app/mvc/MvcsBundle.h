#pragma once

#include "platform/mvc/IExtension.h"

namespace app {

// The context's standard set-up: the most detailed log level (debug, 32) in a
// debugger runtime and nothing logged otherwise, and the context view taken from
// the native stage. The event bus, the command map, the mediator map and the
// local event maps are part of every context.
class MvcsBundle : public platform::mvc::IExtension {
 public:
  void extend(platform::mvc::Context& context) override;
  std::string className() const override { return "MvcsBundle"; }
};

}  // namespace app
