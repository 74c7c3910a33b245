#pragma once

#include <string_view>

namespace platform::mvc {

// The context's log: a line is written through the runtime's diagnostics output
// when its level is at or below the context's level (0 writes nothing).
class Logger {
 public:
  static constexpr int FATAL = 2;
  static constexpr int ERROR = 4;
  static constexpr int WARN = 8;
  static constexpr int INFO = 16;
  static constexpr int DEBUG = 32;

  int level() const { return level_; }
  void setLevel(int level) { level_ = level; }
  bool enabled(int level) const { return level > 0 && level <= level_; }

  void write(int level, std::string_view source, std::string_view text) const;
  void debug(std::string_view source, std::string_view text) const { write(DEBUG, source, text); }
  void warn(std::string_view source, std::string_view text) const { write(WARN, source, text); }

 private:
  int level_ = 0;
};

}  // namespace platform::mvc
