#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::qt {

// One step of a scripted run. Coordinates are device pixels of the window.
struct ScriptCommand {
  // How long a settle waits at most: an endless change (a carousel on its own) must not stall a run.
  static constexpr double kSettleLimitMs = 5000;
  enum class Kind {
    Wait, Tap, TapText, WaitText, Drag, Wheel, Settle, KeyBack, Type, Shot, Dump, Deactivate, Activate, Quit, Close,
    Show, TapName
  };
  Kind kind = Kind::Wait;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // tap, wheel: x1, y1; drag: from x1, y1 to x2, y2
  double ms = 0;                          // wait, drag; settle, wait-text: the longest it waits
  double dy = 0;                          // wheel: device pixels, positive further down the content
  std::string text;                       // type, tap-text, wait-text: the text; shot, dump: the file; show: the id;
                                          // tap-name: the name
  int line = 0;                           // where it stands in the script, from 1
  bool operator==(const ScriptCommand&) const = default;
};

// A script of a headless or watched run, one command a line:
//   wait MS | tap X Y | tap-text TEXT | wait-text TEXT MS | drag X1 Y1 X2 Y2 MS |
//   wheel X Y DY | settle | key back | type TEXT | shot FILE.png | dump FILE.json |
//   deactivate | activate | quit | close | show SCREEN_ID | tap-name NAME
// (settle waits until screen changes in progress, a navigator's fade or a
// sliding panel, have ended. tap-text and wait-text find an object by the text
// the dump shows for it; TEXT may hold blanks. tap-name finds one by the name
// the dump shows, for controls that show no text, such as an empty input.)
// (deactivate and activate: the app goes to the background and comes back, as
// the phone's home key and the app switcher do; close closes the window, as its
// title bar's button does.)
// (show: the app shows one of its screens by its id, as one of its buttons would;
// for the screens a run reaches only through features still to come.)
// Blank lines and lines whose first character is '#' are skipped.
class RunScript {
 public:
  struct Parsed {
    std::vector<ScriptCommand> commands;
    std::string error;  // empty when the whole script was understood
    bool ok() const { return error.empty(); }
  };

  // Stops at the first line it does not understand; the error names the line.
  static Parsed parse(std::string_view text);

  // The commands the parser takes, for the command line's help: a verb missing here is unknown.
  struct Verb {
    std::string_view name;
    std::string_view arguments;  // as the help writes them; empty: none
    std::string_view help;
  };
  static std::span<const Verb> verbs();
};

}  // namespace platform::qt
