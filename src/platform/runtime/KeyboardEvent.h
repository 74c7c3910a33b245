#pragma once

#include <cstdint>

#include "platform/base/Event.h"

namespace platform::runtime {

// A key pressed or released. The back key of a phone is code 16777238 (Escape
// and Alt+Left on a desktop); escape is 27. A listener stops a key from going
// further with preventDefault() and stopImmediatePropagation().
class KeyboardEvent : public display::Event {
 public:
  static constexpr std::string_view KEY_DOWN = "keyDown";
  static constexpr std::string_view KEY_UP = "keyUp";
  static constexpr std::uint32_t BACK = 16777238;
  static constexpr std::uint32_t ESCAPE = 27;

  KeyboardEvent(std::string_view type, std::uint32_t keyCode, std::uint32_t charCode = 0)
      : Event(std::string(type), false), keyCode_(keyCode), charCode_(charCode) {}

  std::uint32_t keyCode() const { return keyCode_; }
  std::uint32_t charCode() const { return charCode_; }
  std::string className() const override { return "KeyboardEvent"; }

 private:
  std::uint32_t keyCode_;
  std::uint32_t charCode_;
};

}  // namespace platform::runtime
