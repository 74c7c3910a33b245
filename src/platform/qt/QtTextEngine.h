#pragma once

#include "platform/display/TextEngine.h"

namespace platform::qt {

// The text engine over Qt's QTextLayout: one layout per paragraph, fonts by
// family name (the registered app font, or the default family), design metrics
// so that a text laid out once draws alike at every scale.
class QtTextEngine : public display::TextEngine {
 public:
  std::shared_ptr<const display::TextLayout> layout(const display::StyledText& text,
                                                    const display::LayoutOptions& options) override;

  // The process's engine, made once and installed as TextEngine::instance().
  static QtTextEngine& install();
};

}  // namespace platform::qt
