#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <variant>

#include "app/core/ScreenClass.h"
#include "platform/display/DisplayObject.h"

namespace app {

// What the screen navigators register for each screen id. Reached through
// getInstance(); making a second one throws "sigleton class".
class ScreenManager {
 public:
  using DisplayObjectPtr = std::shared_ptr<platform::display::DisplayObject>;
  // A screen class (made by the navigator on its first show) or a screen itself.
  using ScreenSource = std::variant<ScreenClass, DisplayObjectPtr>;

  static ScreenManager& getInstance();

  ScreenManager();
  ~ScreenManager();
  ScreenManager(const ScreenManager&) = delete;
  ScreenManager& operator=(const ScreenManager&) = delete;

  // With isCreateOnlyOnce, a class gives the one instance cached for it (made
  // now on the first request); without, `screen` is kept under itself and
  // returned unchanged. A screen instance is returned unchanged either way.
  ScreenSource generateScreen(const ScreenSource& screen, bool isCreateOnlyOnce = true);
  void clearAllScreen();

  // How many classes or objects are kept.
  size_t size() const { return byClass_.size() + byObject_.size(); }

 private:
  std::map<std::type_index, ScreenSource> byClass_;
  std::map<const platform::display::DisplayObject*, DisplayObjectPtr> byObject_;
};

}  // namespace app
