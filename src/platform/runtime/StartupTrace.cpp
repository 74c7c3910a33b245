/*
 * Keeps one process-wide record of start-up phases and passes each first mark to the sink with the
 * clock's reading. Enabling and disabling both reset that record, so phases can be reported again
 * afterwards.
 */
#include "platform/runtime/StartupTrace.h"

#include <set>
#include <utility>

namespace platform::runtime {
namespace {

struct State {
  StartupTrace::Clock clock;
  StartupTrace::Sink sink;
  std::set<std::string, std::less<>> seen;
  std::string awaitingFrame;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

void StartupTrace::enable(Clock clock, Sink sink) {
  State& s = state();
  s = {};
  s.clock = std::move(clock);
  s.sink = std::move(sink);
}

void StartupTrace::disable() { state() = {}; }

bool StartupTrace::enabled() { return bool(state().clock) && bool(state().sink); }

void StartupTrace::mark(std::string_view phase, bool awaitFrame) {
  State& s = state();
  if (!s.clock || !s.sink || s.seen.count(phase)) return;
  // Recorded before the sink runs, so a sink that marks the same phase again gets no second
  // report.
  s.seen.emplace(phase);
  s.sink(phase, s.clock());
  if (awaitFrame) s.awaitingFrame = std::string(phase) + " painted";
}

void StartupTrace::framePainted() {
  State& s = state();
  if (s.awaitingFrame.empty()) return;
  const std::string phase = std::exchange(s.awaitingFrame, {});
  mark(phase);
}

}  // namespace platform::runtime
