#pragma once

#include <string>

#include "platform/base/Event.h"

namespace platform::runtime {

// A service reports a failure it cannot throw (a page that did not load, a
// position source that stopped): the text says what went wrong, the id is the
// service's own code for it (0 when it has none).
class ErrorEvent : public display::Event {
 public:
  static constexpr std::string_view ERROR = "error";

  ErrorEvent(std::string text, int errorID = 0)
      : Event(std::string(ERROR), false), text_(std::move(text)), errorID_(errorID) {}

  const std::string& text() const { return text_; }
  int errorID() const { return errorID_; }
  std::string className() const override { return "ErrorEvent"; }

 private:
  std::string text_;
  int errorID_;
};

}  // namespace platform::runtime
