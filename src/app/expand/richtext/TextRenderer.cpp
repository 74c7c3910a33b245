/*
 * Keeps a tracked length beside a classic text field: each text change made here goes to the base
 * class first and then reads the new length back. Typing is the richer path: it filters the input,
 * replaces the selection, keeps the lengths before and after, and sends CHANGE so that a listener
 * can compare the two. Scroll events take another route, in which the lines above the view are
 * summed into a pixel height.
 */
#include "app/expand/richtext/TextRenderer.h"

#include <algorithm>

#include "app/themes/FontManager.h"
#include "platform/base/Event.h"

namespace app {
namespace display = platform::display;

namespace {

constexpr double kDefaultSize = 12;

// The look a new text renderer starts with: the app font, 12, black, plain.
display::TextFormat startFormat() {
  display::TextFormat f;
  f.font = FontManager::msyhFont;
  f.size = kDefaultSize;
  f.color = 0;
  f.bold = false;
  f.italic = false;
  f.underline = false;
  f.letterSpacing = 0;
  return f;
}

}  // namespace

TextRenderer::TextRenderer() {
  setMultiline(true);
  setWordWrap(true);
  setDefaultTextFormat(startFormat());
  addEventListener(display::Event::SCROLL, this, &TextRenderer::onScroll);
}

void TextRenderer::setText(std::string_view text) {
  ClassicTextField::setText(text);
  length_ = length();
}

void TextRenderer::setHtmlText(std::string_view html) {
  ClassicTextField::setHtmlText(html);
  length_ = length();
}

void TextRenderer::appendText(std::string_view text) {
  ClassicTextField::appendText(text);
  length_ = length();
}

void TextRenderer::replaceText(int begin, int end, std::string_view text) {
  ClassicTextField::replaceText(begin, end, text);
  length_ = length();
}

// Any value other than INPUT falls back to DYNAMIC, so an unknown type makes the field refuse
// typing.
void TextRenderer::setType(std::string_view type) { type_ = type == INPUT ? INPUT : DYNAMIC; }

void TextRenderer::setDefaultTextFormat(const display::TextFormat& format) {
  storedFormat_ = format;
  if (!storedFormat_.letterSpacing) storedFormat_.letterSpacing = 0;
  ClassicTextField::setDefaultTextFormat(storedFormat_);
}

// Puts the stored format back after a default was set on the base field directly, which leaves
// storedFormat_ untouched.
void TextRenderer::recoverDefaultFormat() { ClassicTextField::setDefaultTextFormat(storedFormat_); }

void TextRenderer::setRestrict(std::string pattern) {
  restrictPattern_ = std::move(pattern);
  // An empty pattern is read as "^", the filter a new field starts with, while restrict() still
  // returns the empty string.
  restrict_ = platform::controls::TextRestrict(restrictPattern_.empty() ? "^" : restrictPattern_);
}

void TextRenderer::setSelection(int begin, int end) {
  selectionBegin_ = std::clamp(std::min(begin, end), 0, length());
  selectionEnd_ = std::clamp(std::max(begin, end), 0, length());
}

void TextRenderer::typeText(std::string_view text) {
  if (type_ != INPUT) return;
  // Typed text never takes the format of a placeholder beside it.
  recoverDefaultFormat();
  const std::string allowed = restrict_.filter(text);
  const int begin = selectionBegin_;
  const int before = length();
  ClassicTextField::replaceText(begin, selectionEnd_, allowed);
  // The length change plus the replaced span gives the inserted length. With 10 characters,
  // selection 2 to 5 and "ab" typed, the length becomes 9 and the caret 2 - 1 + 3 = 4.
  const int caret = begin + (length() - before) + (selectionEnd_ - begin);
  selectionBegin_ = selectionEnd_ = std::clamp(caret, 0, length());
  // Must come before length_ is refreshed, and both before CHANGE, or a listener would see no
  // difference.
  oldLength_ = length_;
  length_ = length();
  dispatchEventWith(display::Event::CHANGE);
}

void TextRenderer::clear() {
  ClassicTextField::setText("");
  length_ = 0;
  oldLength_ = 0;
  scrollHeight_ = 0;
  selectionBegin_ = selectionEnd_ = 0;
}

void TextRenderer::onScroll(display::Event&) { updateScrollHeight(); }

void TextRenderer::updateScrollHeight() {
  if (length() == 0) {
    scrollHeight_ = 0;
    return;
  }
  double sum = 0;
  for (int line = 0; line < scrollV() - 1; ++line)
    if (const auto m = getLineMetrics(line)) sum += m->height;
  scrollHeight_ = sum;
}

}  // namespace app
