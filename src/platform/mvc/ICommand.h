#pragma once

#include <memory>

#include "platform/base/NativeObject.h"

namespace platform::mvc {

// A command made by the command map for one event. A command that must outlive
// its execute() (one waiting for a reply) hands shared_from_this() to whoever
// calls it back.
class ICommand : public runtime::NativeObject, public std::enable_shared_from_this<ICommand> {
 public:
  virtual void execute() = 0;
  std::string className() const override { return "Command"; }
};

}  // namespace platform::mvc
