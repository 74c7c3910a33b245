/*
 * Keeps styled text together with box, scroll and look settings, and answers every question about
 * lines, characters and sizes from one cached layout. Edits to the text or to settings that affect
 * measuring end in changed(), which drops the layout and the drawn picture; textLayout() builds
 * the layout again when something next asks for it. Scroll positions are stored as last set and
 * limited when read, because the text or box may have changed since. Without a text engine the
 * queries fall back to zero, -1, empty values or the set box size.
 */
#include "platform/display/classic/ClassicTextField.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Utf16.h"
#include "platform/display/HtmlText.h"

namespace platform::display {
namespace {
using runtime::Utf16;

// Text as the field stores it: UTF-16, line ends made "\n".
std::u16string unitsOf(std::string_view utf8) { return HtmlText::plain(utf8, {}).text(); }

constexpr double kGutter = LayoutOptions::kGutter;
}  // namespace

ClassicTextField::ClassicTextField() = default;

std::string ClassicTextField::text() const { return Utf16::fromUtf16(content_.text()); }

void ClassicTextField::setText(std::string_view text) {
  content_ = HtmlText::plain(text, defaultTextFormat());
  changed();
}

std::string ClassicTextField::htmlText() const { return HtmlText::toHtml(content_); }

void ClassicTextField::setHtmlText(std::string_view html) {
  content_ = HtmlText::parse(html, defaultTextFormat());
  changed();
}

void ClassicTextField::appendText(std::string_view text) {
  content_.append(unitsOf(text), defaultTextFormat());
  changed();
}

void ClassicTextField::replaceText(int begin, int end, std::string_view text) {
  content_.replace(begin, end, unitsOf(text), defaultTextFormat());
  changed();
}

TextFormat ClassicTextField::defaultTextFormat() const { return defaultFormat_.over(TextFormat::defaults()); }

// Text already in the field keeps its formats; the new default reaches text set, appended or
// replaced later.
void ClassicTextField::setDefaultTextFormat(const TextFormat& format) {
  defaultFormat_ = format;
  if (content_.empty()) changed();  // an empty field's line takes the default format's height
}

void ClassicTextField::setTextFormat(const TextFormat& format, int begin, int end) {
  if (begin < 0 && end < 0) {
    begin = 0;
    end = length();
  } else if (end < 0) {
    // A lone begin means one character, so (3, -1) formats [3, 4).
    end = begin + 1;
  }
  content_.applyFormat(format, begin, end);
  changed();
}

TextFormat ClassicTextField::getTextFormat(int begin, int end) const {
  if (begin < 0 && end < 0) {
    begin = 0;
    end = length();
  } else if (end < 0) {
    end = begin + 1;
  }
  return content_.commonFormat(begin, end);
}

// For settings the layout depends on: a new value discards the layout through changed(). The look
// setters below only ask for a repaint, since colours, background and border leave the
// measurements alone.
#define SORVANI_LAYOUT_SETTER(name, type, field) \
  void ClassicTextField::name(type v) {          \
    if (field == v) return;                      \
    field = v;                                   \
    changed();                                   \
  }
SORVANI_LAYOUT_SETTER(setMultiline, bool, multiline_)
SORVANI_LAYOUT_SETTER(setWordWrap, bool, wordWrap_)
SORVANI_LAYOUT_SETTER(setAutoSize, AutoSize, autoSize_)
#undef SORVANI_LAYOUT_SETTER

#define SORVANI_LOOK_SETTER(name, type, field) \
  void ClassicTextField::name(type v) {        \
    if (field == v) return;                    \
    field = v;                                 \
    setRequiresRedraw();                       \
  }
SORVANI_LOOK_SETTER(setBackground, bool, background_)
SORVANI_LOOK_SETTER(setBackgroundColor, Color, backgroundColor_)
SORVANI_LOOK_SETTER(setBorder, bool, border_)
SORVANI_LOOK_SETTER(setBorderColor, Color, borderColor_)
#undef SORVANI_LOOK_SETTER

void ClassicTextField::setWidth(double w) {
  // The width asked for is in the parent's space: 200 under a scaleX of 2, or of -2 when mirrored,
  // gives a box of 100. A scale of 0 cannot be divided by, so the width is then taken as it is.
  const double box = scaleX() != 0 ? w / std::abs(scaleX()) : w;
  if (box == width_) return;
  width_ = box;
  changed();
}

void ClassicTextField::setHeight(double h) {
  const double box = scaleY() != 0 ? h / std::abs(scaleY()) : h;
  if (box == height_) return;
  height_ = box;
  changed();
}

void ClassicTextField::changed() {
  // A box that keeps its centre or right edge moves when its width changes;
  // such a field is laid out at once so the width before the next change is known.
  const bool anchored = autoSize_ == AutoSize::Center || autoSize_ == AutoSize::Right;
  // The old width has to be read before the layout is dropped. NAN stands for no earlier layout,
  // in which case the field stays where it is.
  const double before = anchored && layout_ ? boxWidth() : NAN;
  layout_.reset();
  picture_.reset();
  if (anchored) {
    // Measuring here lays out the new content. When the width goes from 100 to 60 at scale 1, a
    // centred field moves right by 20 and a right-aligned one by 40, which keeps the centre or
    // right edge in place.
    const double after = boxWidth();
    if (!std::isnan(before) && after != before)
      setX(x() + (before - after) * scaleX() * (autoSize_ == AutoSize::Center ? 0.5 : 1.0));
  }
  setRequiresRedraw();
}

// Builds the layout on first use and keeps it until changed(). A missing engine is not remembered,
// so a later call tries again. The pointer belongs to the field and should not be held across a
// change.
const TextLayout* ClassicTextField::textLayout() const {
  if (layout_) return layout_.get();
  TextEngine* engine = TextEngine::instance();
  if (!engine) return nullptr;
  LayoutOptions o;
  o.width = width_;
  o.wordWrap = wordWrap_;
  o.multiline = multiline_;
  o.autoWidth = sizesWidth();
  o.emptyFormat = defaultTextFormat();
  layout_ = engine->layout(content_, o);
  return layout_.get();
}

double ClassicTextField::boxWidth() const {
  const TextLayout* l = textLayout();
  return l && sizesWidth() ? l->width() : width_;
}

// Any automatic sizing makes the height follow the text, even with word wrap, where the width
// stays as set because the lines are wrapped to it.
double ClassicTextField::boxHeight() const {
  const TextLayout* l = textLayout();
  return l && autoSize_ != AutoSize::None ? l->textHeight() + 2 * kGutter : height_;
}

double ClassicTextField::textWidth() const {
  const TextLayout* l = textLayout();
  return l ? l->textWidth() : 0;
}

double ClassicTextField::textHeight() const {
  const TextLayout* l = textLayout();
  return l ? l->textHeight() : 0;
}

int ClassicTextField::numLines() const {
  const TextLayout* l = textLayout();
  return l ? l->numLines() : 0;
}

std::optional<LineMetrics> ClassicTextField::getLineMetrics(int line) const {
  const TextLayout* l = textLayout();
  const LineMetrics* m = l ? l->lineMetrics(line) : nullptr;
  return m ? std::optional<LineMetrics>(*m) : std::nullopt;
}

// These bounds come straight from the layout, with no scrolling subtracted, whereas
// getCharIndexAtPoint() takes a point as shown.
std::optional<Rect> ClassicTextField::getCharBoundaries(int index) const {
  const TextLayout* l = textLayout();
  return l ? l->charBounds(index) : std::nullopt;
}

int ClassicTextField::getLineIndexOfChar(int index) const {
  const TextLayout* l = textLayout();
  return l ? l->lineOfChar(index) : -1;
}

int ClassicTextField::getCharIndexAtPoint(double x, double y) const {
  const TextLayout* l = textLayout();
  // Adding the scroll offsets turns a shown point into a layout point: with the text scrolled down
  // by 40, a y of 5 looks up 45.
  return l ? l->charAtPoint(x + scrollH(), y + scrollOffsetY()) : -1;
}

int ClassicTextField::getLineOffset(int line) const {
  const auto m = getLineMetrics(line);
  return m ? m->firstChar : -1;
}

int ClassicTextField::getLineLength(int line) const {
  const auto m = getLineMetrics(line);
  return m ? m->length : -1;
}

std::string ClassicTextField::getLineText(int line) const {
  const auto m = getLineMetrics(line);
  // The line is cut out in UTF-16 units, which the metrics count in, and only then converted to
  // UTF-8; the other order would cut at wrong places.
  return m ? Utf16::fromUtf16(std::u16string_view(content_.text()).substr(m->firstChar, m->length)) : std::string();
}

// Limits the stored line on each read, since a shorter text or a taller box lowers the maximum
// without touching scrollV_.
int ClassicTextField::scrollV() const { return std::clamp(scrollV_, 1, maxScrollV()); }

void ClassicTextField::setScrollV(int line) {
  // Compared with the limited value rather than the stored one, so SCROLL is sent only when the
  // visible top line really moves.
  const int before = scrollV();
  scrollV_ = std::clamp(line, 1, maxScrollV());
  if (scrollV_ == before) return;
  setRequiresRedraw();
  dispatchEventWith(Event::SCROLL);
}

int ClassicTextField::maxScrollV() const {
  const TextLayout* l = textLayout();
  if (!l || l->numLines() == 0) return 1;
  const double room = boxHeight() - 2 * kGutter;
  const int n = l->numLines();
  int first = n;
  double used = 0;
  for (int i = n - 1; i >= 0; --i) {
    const LineMetrics* m = l->lineMetrics(i);
    used += i == n - 1 ? m->ascent + m->descent : m->height;
    if (used > room && i != n - 1) break;
    first = i + 1;
  }
  return first;
}

int ClassicTextField::bottomScrollV() const {
  const TextLayout* l = textLayout();
  const int top = scrollV();
  if (!l) return top;
  const double room = boxHeight() - 2 * kGutter;
  const double y0 = l->lineMetrics(top - 1)->y;
  int last = top;
  for (int i = top - 1; i < l->numLines(); ++i) {
    const LineMetrics* m = l->lineMetrics(i);
    // Measured from the top of the first shown line to the descent of this one, so leading below
    // the last line does not push it out.
    if (m->y + m->ascent + m->descent - y0 > room) break;
    last = i + 1;
  }
  return std::max(last, top);
}

void ClassicTextField::setScrollH(double x) {
  x = std::clamp(x, 0.0, maxScrollH());
  if (x == scrollH()) return;
  scrollH_ = x;
  setRequiresRedraw();
  dispatchEventWith(Event::SCROLL);
}

double ClassicTextField::scrollH() const { return std::min(scrollH_, maxScrollH()); }

double ClassicTextField::maxScrollH() const {
  // Both gutters count as part of the text's width: text 150 wide in a box of 100 with gutters of
  // 2 scrolls by up to 54.
  return std::max(0.0, textWidth() + 2 * kGutter - boxWidth());
}

double ClassicTextField::scrollOffsetY() const {
  const TextLayout* l = textLayout();
  const LineMetrics* m = l ? l->lineMetrics(scrollV() - 1) : nullptr;
  // Leaves a gutter above the top shown line: a line at y 42 with a gutter of 2 gives an offset of
  // 40.
  return m ? m->y - kGutter : 0;
}

void ClassicTextField::render(Painter& painter, const RenderState& state) {
  const Rect box{0, 0, boxWidth(), boxHeight()};
  if (background_) painter.fillRect(state, box, rgb(backgroundColor_));
  if (const TextLayout* l = textLayout())
    picture_.draw(painter, state, *l, {scrollH(), scrollOffsetY(), box.width, box.height});
  // Drawn last so it lies over the background and text. The inset of 0.5 puts a stroke of
  // thickness 1, centred on its path, between 0 and 1, inside the box.
  if (border_) painter.strokeRect(state, {0.5, 0.5, box.width - 1, box.height - 1}, 1, rgb(borderColor_));
}

std::string ClassicTextField::visibleText() const { return text(); }

}  // namespace platform::display
