#pragma once

#include <functional>

#include "platform/base/EventDispatcher.h"
#include "platform/runtime/KeyboardEvent.h"

namespace platform::runtime {

// The application's life cycle: "activate" and "deactivate" when the app comes
// to the front or goes to the back, key events, and exit. The backend feeds it;
// the app listens to it. Keys reach listeners by priority; one that calls
// preventDefault() and stopImmediatePropagation() keeps the key from the rest.
class NativeApplication : public display::EventDispatcher {
 public:
  static constexpr std::string_view ACTIVATE = "activate";
  static constexpr std::string_view DEACTIVATE = "deactivate";
  static constexpr std::string_view EXITING = "exiting";
  // Sent once the app has decided its first screen; a scripted run waits for it.
  static constexpr std::string_view FIRST_SCREEN = "firstScreen";

  void activate();
  void deactivate();
  // Returns whether a listener prevented the key's default action.
  bool keyDown(std::uint32_t keyCode, std::uint32_t charCode = 0);

  void notifyFirstScreen() { dispatchEventWith(FIRST_SCREEN); }

  // Whether the app is in front: from the start until a deactivate, and again
  // from an activate.
  bool isActive() const { return active_; }

  // Ends the run: an app still in front is deactivated first, then "exiting"
  // is sent. The backend installs what ending means (quit the event
  // loop); tests record it.
  void exit(int code = 0);
  void setExitHandler(std::function<void(int)> fn) { exitHandler_ = std::move(fn); }
  bool exitRequested() const { return exitRequested_; }

  std::string className() const override { return "NativeApplication"; }

 private:
  std::function<void(int)> exitHandler_;
  bool exitRequested_ = false;
  bool active_ = true;
};

}  // namespace platform::runtime
