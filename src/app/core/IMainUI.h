#pragma once

#include <string_view>

#include "platform/base/Value.h"

namespace app {

class BaseScreenNavigator;

// What UIManager and the server client ask of the main UI (the main shell's
// MainUI, a display object that also implements this): show a screen by id
// through its navigator, show or hide the bottom tab bar, and its navigator,
// whose active id tells which main screen is shown.
class IMainUI {
 public:
  virtual ~IMainUI() = default;
  // An empty id does nothing; an unknown one writes a diagnostics line.
  virtual void showScreen(std::string_view id, const platform::runtime::Value& data) = 0;
  // Nothing while the bottom bar does not exist yet.
  virtual void setBottomBarVisible(bool flag) = 0;
  // Null until the main UI has first arrived on the stage.
  virtual BaseScreenNavigator* navigator() const = 0;
};

}  // namespace app
