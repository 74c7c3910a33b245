#pragma once

#include "platform/runtime/FontRegistry.h"

namespace platform::qt {

// Registers fonts with Qt's font database; the family is the first of the file.
class QtFontRegistry : public runtime::FontRegistry {
 public:
  std::optional<std::string> registerFont(const runtime::Bytes& data) override;
};

}  // namespace platform::qt
