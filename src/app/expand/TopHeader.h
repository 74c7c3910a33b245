#pragma once

#include <memory>
#include <string>

#include "platform/base/EventDispatcher.h"
#include "platform/controls/Button.h"
#include "platform/controls/Header.h"

namespace app {

// The header bar of screens and panels: the kit's header with a title and left
// and right items, plus four settings the theme's header initializers read.
// With hasBack the theme makes a back button (icon BACK_BTN) as the only left
// item, attaches backHandler to its "triggered" event and keeps it in backBtn;
// with hasSet the same with SET_BTN, the right items, setHandler and setBtn.
class TopHeader : public platform::controls::Header {
 public:
  using Handler = platform::display::EventDispatcher::Listener;

  // Header icons by texture name.
  static constexpr const char* BACK_BTN = "back_on";
  static constexpr const char* SET_BTN = "set_on";
  static constexpr const char* OK_BTN = "okIcon";
  static constexpr const char* SEARCH_BTN = "search_on";

  explicit TopHeader(bool hasBack = false, bool hasSet = false, Handler backHandler = nullptr,
                     Handler setHandler = nullptr);

  bool hasBack = false;
  bool hasSet = false;
  Handler backHandler;
  Handler setHandler;
  std::shared_ptr<platform::controls::Button> backBtn;
  std::shared_ptr<platform::controls::Button> setBtn;

  std::string className() const override { return "TopHeader"; }
};

}  // namespace app
