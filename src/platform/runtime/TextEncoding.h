#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::runtime {

// UTF-8 text written in a named character set, as the runtime's byte buffer wrote
// multi-byte text. "cn-gb" (also "gb2312", "gbk", "cp936") is the simplified-Chinese
// set of code page 936; "utf-8" copies the text. Other names the C library's
// converter knows ("big5", "iso-8859-1", ...) work as well.
class TextEncoding {
 public:
  struct Result {
    bool ok = false;
    std::vector<std::uint8_t> bytes;  // empty unless ok
    std::string error;                // why not, for a diagnostics line
  };

  // An unknown set, a character the set lacks or text that is not UTF-8 gives
  // ok == false and the reason; it never throws.
  static Result encode(std::string_view utf8, std::string_view charset);
};

}  // namespace platform::runtime
