#pragma once

#include <memory>
#include <utility>

#include "platform/display/DisplayObjectContainer.h"

namespace platform::mvc {

// The configuration object naming the context's view: the native stage.
class ContextView : public runtime::NativeObject {
 public:
  explicit ContextView(std::shared_ptr<display::DisplayObjectContainer> root) : view(std::move(root)) {}
  std::shared_ptr<display::DisplayObjectContainer> view;
  std::string className() const override { return "ContextView"; }
};

}  // namespace platform::mvc
