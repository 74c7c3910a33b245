#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform::runtime {

// The first moment of each named start-up phase, for the start-up benchmark.
// Off unless a clock and a sink were given (the desktop runner does so when
// asked); while off, marks cost one test. A phase is reported once, the first
// time it is marked. A phase marked with awaitFrame also makes the next painted
// frame report "<phase> painted".
class StartupTrace {
 public:
  // Milliseconds since the process began.
  using Clock = std::function<double()>;
  using Sink = std::function<void(std::string_view phase, double ms)>;

  static void enable(Clock clock, Sink sink);
  static void disable();
  static bool enabled();

  static void mark(std::string_view phase, bool awaitFrame = false);
  // Called by the window after each paint.
  static void framePainted();
};

}  // namespace platform::runtime
