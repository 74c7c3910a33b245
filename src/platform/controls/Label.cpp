/*
 * Text control around a single child renderer: each setter ignores an equal value, hands a new one
 * to the renderer at once and invalidates, and draw() then measures the text and gives label and
 * renderer the same size.
 */
#include "platform/controls/Label.h"

#include "platform/controls/KitDefaults.h"

namespace platform::controls {

Label::Label() {
  // Made at once, so that a label can be measured before it reaches a stage.
  renderer_ = KitDefaults::makeTextRenderer();
  renderer_->setTouchable(false);
  addChild(renderer_);
}

void Label::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  // Has to read text_, because the parameter was moved from on the line before.
  renderer_->setText(text_);
  invalidate(INVALIDATION_FLAG_DATA);
}

void Label::setIsHTML(bool on) {
  if (on == isHTML_) return;
  isHTML_ = on;
  renderer_->setIsHTML(on);
  invalidate(INVALIDATION_FLAG_DATA);
}

void Label::setWordWrap(bool on) {
  if (on == wordWrap_) return;
  wordWrap_ = on;
  renderer_->setWordWrap(on);
  invalidate(INVALIDATION_FLAG_STYLES);
}

void Label::setTextFormat(display::TextFormat format) {
  if (format == textFormat_) return;
  textFormat_ = std::move(format);
  renderer_->setTextFormat(textFormat_);
  invalidate(INVALIDATION_FLAG_STYLES);
}

void Label::setEmbedFonts(bool on) {
  if (on == embedFonts_) return;
  embedFonts_ = on;
  renderer_->setEmbedFonts(on);
  invalidate(INVALIDATION_FLAG_STYLES);
}

double Label::naturalWidth() const { return renderer_->measure().width; }

void Label::draw() {
  // Wraps at the explicit width if there is one, else at maxWidth. An explicit width of 200 over
  // text measuring 120 by 20 makes a label of 200 by 20.
  const auto size = renderer_->measure(valueOrMeasured(explicitWidth(), maxWidth()));
  setSizeInternal(valueOrMeasured(explicitWidth(), size.width), valueOrMeasured(explicitHeight(), size.height), false);
  renderer_->setWidth(actualWidth());
  renderer_->setHeight(actualHeight());
}

std::string Label::visibleText() const { return renderer_->visibleText(); }

}  // namespace platform::controls
