#pragma once

#include "platform/display/TextEngine.h"

namespace platform::qt {

// The text engine over Qt's QTextLayout: one layout per paragraph, fonts by
// family name (the registered app font, or the default family), design metrics
// so that a text laid out once draws alike at every scale.
class QtTextEngine : public display::TextEngine {
 public:
  // A run longer than this with no break opportunity is broken anywhere in
  // its paragraph: Qt's search for a word boundary rescans the whole run for
  // every line, which grows with the square of the run.
  static constexpr int kLongestUnbrokenRun = 256;

  // The process's engine, made once and installed as TextEngine::instance().
  static QtTextEngine& install();

 protected:
  std::shared_ptr<const display::TextLayout> layoutText(const display::StyledText& text,
                                                        const display::LayoutOptions& options) override;
};

}  // namespace platform::qt
