/*
 * Formats a message as "[source] text" and passes it to the diagnostics output when its level is
 * enabled.
 */
#include "platform/mvc/Logger.h"

#include <string>

#include "platform/runtime/Diagnostics.h"

namespace platform::mvc {

void Logger::write(int level, std::string_view source, std::string_view text) const {
  if (!enabled(level)) return;
  std::string line = "[";
  line.append(source).append("] ").append(text);
  runtime::writeDiagnostic(line);
}

}  // namespace platform::mvc
