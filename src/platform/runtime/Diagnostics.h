#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform::runtime {

// The runtime's diagnostics output: one line per call. Writes to standard error
// unless a sink is installed (tests capture lines this way).
using DiagnosticSink = std::function<void(std::string_view line)>;

void writeDiagnostic(std::string_view line);

// Installs a sink and returns the one it replaces (an empty function means standard error).
DiagnosticSink setDiagnosticSink(DiagnosticSink sink);

// Runs work the way the event loop dispatches it: an exception that escapes is
// written as a diagnostics line naming where it happened, and the run goes on.
// Returns false when the work threw.
bool guarded(std::string_view where, const std::function<void()>& work) noexcept;

}  // namespace platform::runtime
