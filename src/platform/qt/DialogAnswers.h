#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::qt {

// What the desktop's dialogs answer without asking anyone: the answers a
// scripted run gives (a button index, a day "YYYY-MM-DD", a picture file's path,
// or "cancel"), taken in turn by whichever dialog comes next, and, when none is
// left, whether a real dialog may be shown at all (not on a screen nobody sees;
// there a dialog without an answer is closed at once).
class DialogAnswers {
 public:
  static constexpr std::string_view kCancel = "cancel";

  // Interactive unless the Qt platform has no screen (offscreen, minimal).
  explicit DialogAnswers(std::vector<std::string> answers = {});
  DialogAnswers(std::vector<std::string> answers, bool interactive);

  // The answers of the environment's text: separated by ";", blanks around each trimmed, empty ones left out.
  static std::vector<std::string> split(std::string_view text);

  // The next scripted answer, taken out of the queue; nothing when none is left.
  std::optional<std::string> next();
  bool interactive() const { return interactive_; }

 private:
  std::deque<std::string> answers_;
  bool interactive_;
};

}  // namespace platform::qt
