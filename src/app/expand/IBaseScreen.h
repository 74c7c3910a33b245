#pragma once

namespace app {

// A screen that installs a handler for the hardware back key.
class IBaseScreen {
 public:
  virtual ~IBaseScreen() = default;
  virtual void addBackHandler() = 0;
};

}  // namespace app
