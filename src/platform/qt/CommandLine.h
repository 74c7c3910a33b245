#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Runtime.h"

namespace platform::qt {

// What the `sorvani` command line asks for. Paths left empty take their
// defaults in main (they need the Qt application to be found).
struct CommandLine {
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

  runtime::Settings settings;  // server, probe, data and assets folders, font, position
  int width = 640;
  int height = 1136;
  bool debug = false;
  bool headless = false;
  bool startupTrace = false;  // the start-up phases, in ms since the process began, on standard error
  bool showHelp = false;      // --help: print helpText() and exit
  std::string script;  // a script file to play
  std::string shot;    // a screenshot to write once the first screen shows

  // One option the parser takes; the parser knows no option missing here.
  struct Option {
    std::string_view name;
    std::string_view value;  // as the help writes it; empty for a switch
    std::string_view help;
  };
  static std::span<const Option> options();

  struct Parsed;
  // Understands "--name value" and "--name=value"; the first word is the program.
  static Parsed parse(const std::vector<std::string>& args);
  // One line, for a command line that was not understood.
  static std::string usage();
  // Every option and every script verb, for --help.
  static std::string helpText();
};

struct CommandLine::Parsed {
  CommandLine options;
  std::string error;  // empty when every argument was understood
  bool ok() const { return error.empty(); }
};

}  // namespace platform::qt
