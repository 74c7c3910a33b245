#pragma once

#include <memory>
#include <string>

#include "platform/controls/Control.h"
#include "platform/controls/TextFieldTextRenderer.h"

namespace platform::controls {

// A text on its own: plain, or HTML of the safe subset (unbalanced or unknown
// tags are dropped, never printed; links and resources are off). In plain mode
// markup shows as typed. Without an explicit width the label is as wide as its
// text (up to maxWidth, where a word-wrapped text wraps); with one, a
// word-wrapped text wraps at it. validate() measures it at once.
class Label : public Control {
 public:
  Label();

  const std::string& text() const { return text_; }
  void setText(std::string text);
  bool isHTML() const { return isHTML_; }
  void setIsHTML(bool on);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool on);
  const display::TextFormat& textFormat() const { return textFormat_; }
  void setTextFormat(display::TextFormat format);
  bool embedFonts() const { return embedFonts_; }
  void setEmbedFonts(bool on);

  // The width of the text on one line, gutters included, whatever the label's width.
  double naturalWidth() const;
  TextFieldTextRenderer* textRenderer() const { return renderer_.get(); }

  std::string visibleText() const override;
  std::string className() const override { return "Label"; }

 protected:
  void draw() override;

 private:
  std::string text_;
  bool isHTML_ = false;
  bool wordWrap_ = false;
  bool embedFonts_ = false;
  display::TextFormat textFormat_;
  std::shared_ptr<TextFieldTextRenderer> renderer_;
};

}  // namespace platform::controls
