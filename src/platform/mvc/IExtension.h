#pragma once

#include "platform/base/NativeObject.h"

namespace platform::mvc {

class Context;

// A piece installed into a context; a bundle is an extension that installs others.
class IExtension : public runtime::NativeObject {
 public:
  virtual void extend(Context& context) = 0;
  std::string className() const override { return "Extension"; }
};

}  // namespace platform::mvc
