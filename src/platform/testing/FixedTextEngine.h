#pragma once

#include <memory>

#include "platform/display/TextEngine.h"

namespace platform::testing {

// A text engine whose measurements are the same on every machine: each
// character (a surrogate pair counts once) advances a fixed share of its font
// size plus its letter spacing, and a line is as high as the fixed ascent and
// descent of its largest font plus its paragraph's leading. Word wrap breaks
// after the last blank that fits (blanks at a line's end hang over it), else
// between any two characters; justified paragraphs are laid out as left-aligned
// ones. Drawing fills each visible character's box with its colour, so a test can
// see where text lands. Gutters, margins, indents and alignment are as the text
// engine interface describes them.
class FixedTextEngine : public display::TextEngine {
 public:
  // Shares of the font size.
  struct Metrics {
    double advance = 0.5;
    double ascent = 0.8;
    double descent = 0.2;
  };

  FixedTextEngine() = default;
  explicit FixedTextEngine(Metrics metrics) : metrics_(metrics) {}

  const Metrics& metrics() const { return metrics_; }

 protected:
  std::shared_ptr<const display::TextLayout> layoutText(const display::StyledText& text,
                                                        const display::LayoutOptions& options) override;

 private:
  Metrics metrics_;
};

}  // namespace platform::testing
