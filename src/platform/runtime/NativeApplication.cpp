#include "platform/runtime/NativeApplication.h"

#include "platform/runtime/Diagnostics.h"

namespace platform::runtime {

void NativeApplication::activate() {
  guarded("activate", [this] { dispatchEventWith(ACTIVATE); });
}

void NativeApplication::deactivate() {
  guarded("deactivate", [this] { dispatchEventWith(DEACTIVATE); });
}

bool NativeApplication::keyDown(std::uint32_t keyCode, std::uint32_t charCode) {
  KeyboardEvent e(KeyboardEvent::KEY_DOWN, keyCode, charCode);
  guarded("keyDown", [&] { dispatchEvent(e); });
  return e.isDefaultPrevented();
}

void NativeApplication::exit(int code) {
  exitRequested_ = true;
  guarded("exiting", [this] { dispatchEventWith(EXITING); });
  if (exitHandler_) exitHandler_(code);
}

}  // namespace platform::runtime
