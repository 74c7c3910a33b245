/*
 * Keeps a text, its format and its box, and builds two caches from them on demand: the layout from
 * the installed text engine and the picture drawn from it. Setters ignore an equal value;
 * otherwise they store it, drop the caches it affects and ask for a redraw. Sizes, bounds and
 * drawing go through textLayout(), so the first of them after a change pays for the layout.
 */
#include "platform/display/TextField.h"

#include <algorithm>
#include <cmath>

#include <cmath>

#include "platform/base/Utf16.h"
#include "platform/display/HtmlText.h"

namespace platform::display {

TextField::TextField(double width, double height, std::string text, TextFormat format)
    : text_(std::move(text)), format_(std::move(format)), width_(width), height_(height) {}

void TextField::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  changed();
}

void TextField::setIsHTML(bool on) {
  if (on == isHTML_) return;
  isHTML_ = on;
  changed();
}

void TextField::setFormat(TextFormat format) {
  if (format == format_) return;
  format_ = std::move(format);
  changed();
}

void TextField::setWordWrap(bool on) {
  if (on == wordWrap_) return;
  wordWrap_ = on;
  changed();
}

void TextField::setAutoSize(AutoSize a) {
  if (a == autoSize_) return;
  autoSize_ = a;
  changed();
}

void TextField::setHAlign(std::optional<TextAlign> a) {
  if (a == hAlign_) return;
  hAlign_ = a;
  changed();
}

void TextField::setVAlign(VerticalAlign a) {
  if (a == vAlign_) return;
  vAlign_ = a;
  // Vertical alignment only moves the finished lines within the box, so the layout stays and just
  // the picture is dropped.
  picture_.reset();
  setRequiresRedraw();
}

void TextField::setWidth(double w) {
  // The asked width is in the parent's space; the box is in our own.
  const double box = scaleX() != 0 ? w / std::abs(scaleX()) : w;
  if (box == width_) return;
  width_ = box;
  changed();
}

void TextField::setHeight(double h) {
  const double box = scaleY() != 0 ? h / std::abs(scaleY()) : h;
  if (box == height_) return;
  height_ = box;
  changed();
}

// Both caches must go: the picture compares only scale and area, so new text in an unchanged box
// would otherwise still show the old pixels.
void TextField::changed() {
  layout_.reset();
  picture_.reset();
  setRequiresRedraw();
}

// The layout is made once and then reused until changed(). Without an engine nothing is stored, so
// a later call tries again. The field's own reference backs the returned pointer, so don't hold it
// across a setter.
const TextLayout* TextField::textLayout() const {
  if (layout_) return layout_.get();
  TextEngine* engine = TextEngine::instance();
  if (!engine) return nullptr;
  LayoutOptions o;
  o.width = width_;
  o.wordWrap = wordWrap_;
  o.autoWidth = autoSize_ == AutoSize::Horizontal || autoSize_ == AutoSize::Both;
  o.emptyFormat = format_;
  o.align = hAlign_;
  layout_ = engine->layout(isHTML_ ? HtmlText::parse(text_, format_) : HtmlText::plain(text_, format_), o);
  return layout_.get();
}

double TextField::boxWidth() const {
  const TextLayout* l = textLayout();
  return l && (autoSize_ == AutoSize::Horizontal || autoSize_ == AutoSize::Both) ? l->width() : width_;
}

double TextField::boxHeight() const {
  const TextLayout* l = textLayout();
  if (l && (autoSize_ == AutoSize::Vertical || autoSize_ == AutoSize::Both))
    return l->textHeight() + 2 * LayoutOptions::kGutter;
  return height_;
}

double TextField::blockOffsetY() const {
  const TextLayout* l = textLayout();
  if (!l || vAlign_ == VerticalAlign::Top) return 0;
  // A box 100 high with text 36 high leaves 100 - (36 + 4) = 60, so the block moves down 30 when
  // centred and 60 at the bottom. Text taller than the box gives a negative offset and starts
  // above it.
  const double room = boxHeight() - (l->textHeight() + 2 * LayoutOptions::kGutter);
  return vAlign_ == VerticalAlign::Center ? room / 2 : room;
}

Rect TextField::textBounds() const {
  const TextLayout* l = textLayout();
  if (!l) return {};
  const double dy = blockOffsetY();
  Rect r;
  for (int i = 0; i < l->numLines(); ++i) {
    const LineMetrics* m = l->lineMetrics(i);
    r = r.united({m->x, m->y + dy, m->width, m->ascent + m->descent});
  }
  return r;
}

void TextField::render(Painter& painter, const RenderState& state) {
  const TextLayout* l = textLayout();
  if (!l) return;
  // The area starts above the layout's top by the offset, which makes the lines land that much
  // lower in the picture.
  Rect area{0, -blockOffsetY(), boxWidth(), boxHeight()};
  // A box whose picture would pass the size limit (a short text in a box far wider or
  // taller than the screen) would be drawn from a scaled-down copy, blurred: its picture
  // covers only as far as the lines reach, a gutter and a pixel of overhang beyond.
  const double scale = TextTexture::deviceScale(state.matrix);
  // At scale 2 a box 3000 wide needs 6000 pixels, over the limit of 4096; if its lines end at 500,
  // the area shrinks to 503 wide, or 1006 pixels.
  if (std::max(area.width, area.height) * scale > TextEngine::kMaxTextureSide) {
    double right = 0;
    double bottom = 0;
    for (int i = 0; i < l->numLines(); ++i) {
      const LineMetrics* m = l->lineMetrics(i);
      right = std::max(right, m->x + m->width);
      bottom = std::max(bottom, m->y + m->ascent + m->descent);
    }
    const double reach = LayoutOptions::kGutter + 1;
    area.width = std::min(area.width, std::ceil(right + reach));
    // Subtracting the negative area.y adds the vertical offset back: lines ending at 40 and moved
    // down 30 need 40 + 30 + 3 = 73.
    area.height = std::min(area.height, std::ceil(bottom - area.y + reach));
  }
  picture_.draw(painter, state, *l, area);
}

std::string TextField::visibleText() const {
  if (!isHTML_) return text_;
  return runtime::Utf16::fromUtf16(HtmlText::parse(text_, format_).text());
}

}  // namespace platform::display
