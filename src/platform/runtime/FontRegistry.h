#pragma once

#include <optional>
#include <string>

#include "platform/base/Value.h"

namespace platform::runtime {

// Registers a font from its file bytes (TrueType or a collection) and gives back
// its family name, or nothing when the bytes hold no usable font.
class FontRegistry {
 public:
  virtual ~FontRegistry() = default;
  virtual std::optional<std::string> registerFont(const Bytes& data) = 0;
};

}  // namespace platform::runtime
