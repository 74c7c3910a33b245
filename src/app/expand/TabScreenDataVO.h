#pragma once

#include <optional>
#include <string>

#include "app/core/ScreenClass.h"

namespace app {

// One tab of a tab screen: its button's text, the id and class of the screen it
// shows in the tab screen's inner navigator, whether that class is made once
// for all its registrations, and the button's own style name (none: the tab
// screen's tab button style).
struct TabScreenDataVO {
  TabScreenDataVO(std::string label, std::string id, ScreenClass make, bool onlyOnce = true,
                  std::optional<std::string> buttonStyle = std::nullopt)
      : buttonLabel(std::move(label)),
        screenID(std::move(id)),
        screenClass(std::move(make)),
        isCreateOnlyOnce(onlyOnce),
        style(std::move(buttonStyle)) {}

  std::string buttonLabel;
  std::string screenID;
  ScreenClass screenClass;
  bool isCreateOnlyOnce = true;
  std::optional<std::string> style;
};

}  // namespace app
