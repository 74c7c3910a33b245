#pragma once

#include "platform/mvc/IExtension.h"

namespace platform::mvc {

// Takes a ContextView given to configure() as the context's view.
class ContextViewExtension : public IExtension {
 public:
  void extend(Context& context) override;
  std::string className() const override { return "ContextViewExtension"; }
};

}  // namespace platform::mvc
