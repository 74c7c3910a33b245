/*
 * Sends diagnostics lines to one process-wide sink, or to standard error while that is empty, and
 * turns exceptions from guarded work into such lines.
 */
#include "platform/runtime/Diagnostics.h"

#include <cstdio>
#include <exception>
#include <utility>

namespace platform::runtime {
namespace {
DiagnosticSink& sink() {
  static DiagnosticSink s;
  return s;
}
}  // namespace

void writeDiagnostic(std::string_view line) {
  if (auto& s = sink()) {
    s(line);
    return;
  }
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
}

// Keep the returned sink to put it back later.
DiagnosticSink setDiagnosticSink(DiagnosticSink next) { return std::exchange(sink(), std::move(next)); }

bool guarded(std::string_view where, const std::function<void()>& work) noexcept {
  try {
    work();
    return true;
  } catch (const std::exception& e) {
    // A sink may throw as well; an exception escaping this noexcept function would end the
    // program, so that second failure is dropped.
    try {
      writeDiagnostic(std::string("Error in ").append(where).append(": ").append(e.what()));
    } catch (...) {
    }
  } catch (...) {
    try {
      writeDiagnostic(std::string("Error in ").append(where).append(": unknown exception"));
    } catch (...) {
    }
  }
  return false;
}

}  // namespace platform::runtime
