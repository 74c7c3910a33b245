#pragma once

#include <string>
#include <string_view>

#include "platform/base/Event.h"
#include "platform/base/Value.h"

namespace app {

// The announcement of an observable property's change: which property, and the
// values before and after. It never bubbles and cannot be cancelled.
class DataChangeEvent : public platform::display::Event {
 public:
  using Value = platform::runtime::Value;

  static constexpr std::string_view CHANGE = "change";

  explicit DataChangeEvent(std::string valueName, Value oldValue = nullptr, Value newValue = nullptr);

  const std::string& valueName() const { return valueName_; }
  const Value& oldValue() const { return oldValue_; }
  const Value& newValue() const { return newValue_; }

  std::string className() const override { return "DataChangeEvent"; }

 private:
  std::string valueName_;
  Value oldValue_;
  Value newValue_;
};

}  // namespace app
