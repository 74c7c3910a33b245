#include "platform/runtime/NativeApplication.h"

#include "platform/runtime/Diagnostics.h"

namespace platform::runtime {

void NativeApplication::activate() {
  active_ = true;
  guarded("activate", [this] { dispatchEventWith(ACTIVATE); });
}

void NativeApplication::deactivate() {
  active_ = false;
  guarded("deactivate", [this] { dispatchEventWith(DEACTIVATE); });
}

bool NativeApplication::keyDown(std::uint32_t keyCode, std::uint32_t charCode) {
  KeyboardEvent e(KeyboardEvent::KEY_DOWN, keyCode, charCode);
  guarded("keyDown", [&] { dispatchEvent(e); });
  return e.isDefaultPrevented();
}

void NativeApplication::exit(int code) {
  exitRequested_ = true;
  // An app that ends leaves the front first, as on a phone, so that what it
  // keeps on going to the back is kept on a quit or a closed window too.
  if (active_) deactivate();
  guarded("exiting", [this] { dispatchEventWith(EXITING); });
  if (exitHandler_) exitHandler_(code);
}

}  // namespace platform::runtime
