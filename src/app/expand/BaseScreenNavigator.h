#pragma once

#include <memory>
#include <string_view>

#include "platform/base/Value.h"
#include "platform/controls/ScreenNavigator.h"

namespace app {

// The app's screen navigator: shows one registered screen at a time by id and
// hands it a data object. A screen registered by class is made on its first
// show and kept. Showing the active id changes nothing (the screen keeps its
// data); an id asked for during a transition is shown when it ends, without
// its data; an empty id does nothing and an unknown one writes a diagnostics
// line and shows nothing. When a show's transition has ended, a BaseScreen
// gets init() the first time and initComplete() every time.
//
// A show queued during a transition starts a transition of its own; that
// screen is completed once, when its own transition ends, and the screen
// whose transition was cut short is not.
class BaseScreenNavigator : public platform::controls::ScreenNavigator {
 public:
  // The shown screen (the active one for the active id), or null when nothing was shown.
  std::shared_ptr<platform::display::DisplayObject> showScreenWithData(
      std::string_view id, platform::runtime::Value data = platform::runtime::Value::null());

  std::string className() const override { return "BaseScreenNavigator"; }

 protected:
  void transitionComplete() override;
};

}  // namespace app
