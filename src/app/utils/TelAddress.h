#pragma once

#include <string>
#include <string_view>

namespace app {

// The dialler's address of a telephone number as the club's data writes it
// ("400-820-6688", "021 6412 8800 转 8"): "tel:" and only what a phone dials, the
// digits, '*', '#' (written "%23", since a bare '#' would end the address) and a
// leading '+'. Blanks, dashes, brackets and any other text are left out, so no data
// can add parameters or another address to what the dialler is handed.
class TelAddress {
 public:
  // "tel:" and the dialable characters, or the empty text when the number has no digit.
  static std::string of(std::string_view number);

  TelAddress() = delete;
};

}  // namespace app
