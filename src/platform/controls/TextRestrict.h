#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::controls {

// The set of characters a member may type into a text input, written as the
// runtime's restrict strings were: characters and ranges ("0-9", "A-Za-z"),
// where "^" switches to characters that are taken out again ("^<>" allows all
// but the angle brackets, "A-Z^Q" all capitals but Q) and "\" makes the next
// "-", "^" or "\" a plain character. A string that begins with "^" starts from
// every character; any other starts from none, so an empty one allows nothing.
class TextRestrict {
 public:
  explicit TextRestrict(std::string_view pattern);

  bool allows(char32_t c) const;
  // The text without the characters it does not allow (bytes that are not UTF-8 go too).
  std::string filter(std::string_view utf8) const;

 private:
  struct Range {
    char32_t first;
    char32_t last;
    bool allowed;  // what a character in this range becomes
  };
  bool allowAll_ = false;
  std::vector<Range> ranges_;  // later ones win
};

}  // namespace platform::controls
