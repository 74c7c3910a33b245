#pragma once

#include "platform/base/Value.h"

namespace app {

// A view that was shown with a data object (screens): its mediator reads the
// object's "backAndNoRequest" key. A view without it has no data object.
class IViewData {
 public:
  virtual ~IViewData() = default;
  virtual platform::runtime::Value data() const = 0;
};

}  // namespace app
