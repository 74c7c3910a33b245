#pragma once

#include "platform/base/NativeObject.h"

namespace platform::mvc {

class Context;

// A configuration object. The context makes it (its constructor may already do
// work of its own), hands it the context through inject(), then calls
// configure() once, all inside Context::configure.
class IConfig : public runtime::NativeObject {
 public:
  virtual void inject(Context& context) = 0;
  virtual void configure() = 0;
  std::string className() const override { return "Config"; }
};

}  // namespace platform::mvc
