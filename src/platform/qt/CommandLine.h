#pragma once

#include <optional>
#include <string>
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
  std::string script;  // a script file to play
  std::string shot;    // a screenshot to write once the first screen shows

  struct Parsed;
  // Understands "--name value" and "--name=value"; the first word is the program.
  static Parsed parse(const std::vector<std::string>& args);
  static const char* usage();
};

struct CommandLine::Parsed {
  CommandLine options;
  std::string error;  // empty when every argument was understood
  bool ok() const { return error.empty(); }
};

}  // namespace platform::qt
