/*
 * Lays out styled text with one QTextLayout per paragraph and answers measuring, hit-testing and
 * drawing from the result. Construction runs in three steps that build on each other:
 * splitParagraphs cuts the text at its separators, build breaks each paragraph into lines and
 * measures them, and place positions the lines once their widths are known. After that the layout
 * is only read. Indices count UTF-16 units of the whole text, while Qt counts from the paragraph's
 * start, so queries convert between the two. One engine serves the whole process, and install
 * registers it.
 */
#include "platform/qt/QtTextEngine.h"

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QTextBoundaryFinder>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/qt/QtBitmaps.h"

namespace platform::qt {
namespace {

using display::Bitmap;
using display::LayoutOptions;
using display::LineMetrics;
using display::Point;
using display::Rect;
using display::StyledText;
using display::TextAlign;
using display::TextFormat;

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Reads the format's fields unchecked, so callers pass one already merged over the fallback. An
// empty family name means the default family. Size 12.5 becomes 13 pixels and 0.3 becomes 1, the
// least Qt accepts.
QFont fontFor(const TextFormat& f, const std::string& defaultFamily) {
  QFont font;
  const std::string& family = f.font->empty() ? defaultFamily : *f.font;
  if (!family.empty()) font.setFamilies({QString::fromStdString(family)});
  // Pixel sizes, as the classic text engine measured them; whole pixels, as Qt fonts take them.
  font.setPixelSize(std::max(1, int(std::lround(*f.size))));
  font.setBold(*f.bold);
  font.setItalic(*f.italic);
  font.setUnderline(*f.underline);
  if (*f.letterSpacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, *f.letterSpacing);
  // Unhinted outlines keep advances independent of the scale a text is drawn at.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// Whether the text holds a run of more than kLongestUnbrokenRun units between two line-break opportunities.
bool hasLongUnbrokenRun(const QString& text) {
  // A text no longer than the limit cannot hold a longer run, which spares short texts the search.
  if (text.size() <= QtTextEngine::kLongestUnbrokenRun) return false;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  // The end of the previous run: with boundaries at 4 and 9 the runs measured are 4 and 5 units.
  qsizetype last = 0;
  for (qsizetype at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
    if (at - last > QtTextEngine::kLongestUnbrokenRun) return true;
    last = at;
  }
  return text.size() - last > QtTextEngine::kLongestUnbrokenRun;
}

QTextCharFormat charFormatFor(const TextFormat& f, const std::string& defaultFamily) {
  QTextCharFormat cf;
  cf.setFont(fontFor(f, defaultFamily));
  // The top byte is ignored, so text is drawn opaque.
  const display::Color c = *f.color;
  cf.setForeground(QColor(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)));
  return cf;
}

class QtTextLayout : public display::TextLayout {
 public:
  QtTextLayout(const StyledText& styled, const LayoutOptions& options, const std::string& defaultFamily)
      : text_(styled.text()) {
    // Completes the formats merged below: a field that a span leaves unset comes from emptyFormat,
    // and failing that from the defaults.
    const TextFormat fallback = options.emptyFormat.over(TextFormat::defaults());
    splitParagraphs();
    for (auto& p : paragraphs_) build(p, styled, options, fallback, defaultFamily);
    place(options);
  }

  const std::u16string& text() const override { return text_; }
  double width() const override { return width_; }
  double textWidth() const override { return textWidth_; }
  double textHeight() const override { return textHeight_; }
  int numLines() const override { return int(lines_.size()); }

  const LineMetrics* lineMetrics(int line) const override {
    return line >= 0 && line < numLines() ? &lines_[line].metrics : nullptr;
  }

  std::optional<Rect> charBounds(int index) const override {
    if (index < 0 || index >= int(text_.size())) return std::nullopt;
    // Both halves of a surrogate pair give the box of the whole character.
    if (isLowSurrogate(text_[index]) && index > 0 && isHighSurrogate(text_[index - 1])) --index;
    const Paragraph& p = paragraphOf(index);
    const int local = index - p.start;
    if (local >= p.length) return std::nullopt;  // the paragraph's "\n"
    // The far edge lies one unit on, or two for a surrogate pair.
    const int next = local + (isHighSurrogate(text_[index]) && local + 1 < p.length ? 2 : 1);
    const QTextLine line = p.layout->lineForTextPosition(local);
    if (!line.isValid()) return std::nullopt;
    const double x1 = line.cursorToX(local), x2 = line.cursorToX(next);
    const LineMetrics& m = lines_[p.firstLine + line.lineNumber()].metrics;
    // In right-to-left text the next caret position is to the left, so x2 may be smaller than x1.
    return Rect{std::min(x1, x2), m.y, std::abs(x2 - x1), m.ascent + m.descent};
  }

  int lineOfChar(int index) const override {
    if (index < 0 || index >= int(text_.size())) return -1;
    auto it = std::upper_bound(lines_.begin(), lines_.end(), index,
                               [](int i, const Line& l) { return i < l.metrics.firstChar; });
    return int(it - lines_.begin()) - 1;
  }

  int charAtPoint(double x, double y) const override {
    for (const Line& l : lines_) {
      const LineMetrics& m = l.metrics;
      // Half-open, so a point on the border of two lines belongs to the lower one. The height
      // includes the leading, which leaves no gap between lines.
      if (y < m.y || y >= m.y + m.height) continue;
      if (x < m.x || x >= m.x + m.width) return -1;
      const Paragraph& p = paragraphs_[l.paragraph];
      const QTextLine line = p.layout->lineAt(l.qtLine);
      int local = line.xToCursor(x, QTextLine::CursorOnCharacter);
      // Keeps the result on a character of this line: start 5 and length 4 allow 5 to 8. The inner
      // max keeps the range in order, as std::clamp requires.
      local = std::clamp(local, line.textStart(), std::max(line.textStart(), line.textStart() + line.textLength() - 1));
      int index = p.start + local;
      if (index > 0 && index < int(text_.size()) && isLowSurrogate(text_[index]) && isHighSurrogate(text_[index - 1]))
        --index;
      return index;
    }
    return -1;
  }

  void render(Bitmap& target, double scale, Point origin) const override {
    if (target.isEmpty()) return;
    QImage image = paintableImageOver(target);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    // Set after the scale, so the origin is in layout units: with scale 2 and origin.y 100, a line
    // at y 110 lands on pixel row 20.
    painter.translate(-origin.x, -origin.y);
    // Only the paragraphs in the picture are drawn: a long scrolled text shows a few.
    const QRectF visible(origin.x, origin.y, target.width / scale, target.height / scale);
    for (const auto& p : paragraphs_)
      if (p.layout->boundingRect().intersects(visible)) p.layout->draw(&painter, QPointF(0, 0));
  }

 private:
  struct Paragraph {
    int start = 0;
    int length = 0;  // without its "\n"
    bool endsWithBreak = false;
    TextFormat format;  // the paragraph fields come from here
    std::unique_ptr<QTextLayout> layout;
    // Index into lines_; adding Qt's line number within the paragraph finds the metrics.
    int firstLine = 0;
  };
  struct Line {
    int paragraph = 0;
    int qtLine = 0;
    // Width of the text itself, from which place works out the alignment.
    double natural = 0;
    LineMetrics metrics;
  };

  void splitParagraphs() {
    const int n = int(text_.size());
    int start = 0;
    for (int i = 0; i < n; ++i) {
      if (text_[i] == StyledText::kParagraphSeparator) {
        paragraphs_.push_back({start, i - start, true, {}, nullptr, 0});
        start = i + 1;
      }
    }
    // Added even when empty, so there is at least one paragraph, and a text that ends in a
    // separator gets an empty last one. "a", separator, "b" gives starts 0 and 2, each with length
    // 1.
    paragraphs_.push_back({start, n - start, false, {}, nullptr, 0});
  }

  void build(Paragraph& p, const StyledText& styled, const LayoutOptions& options, const TextFormat& fallback,
             const std::string& defaultFamily) {
    const TextFormat* first = styled.formatAt(p.start);
    // Where no format is found at the start, as may happen for an empty last paragraph, the
    // separator before it supplies one.
    if (!first) first = styled.formatAt(p.start - 1);
    p.format = first ? first->over(fallback) : fallback;
    if (options.align) p.format.align = options.align;

    const QString qtext = QString::fromUtf16(text_.data() + p.start, p.length);
    p.layout = std::make_unique<QTextLayout>(qtext, fontFor(p.format, defaultFamily));
    QList<QTextLayout::FormatRange> ranges;
    for (const auto& span : styled.spans()) {
      // The part of the span inside this paragraph: a span from 3 to 10 and a paragraph at 5 of
      // length 3 give 5 to 8, passed to Qt as start 0, length 3.
      const int b = std::max(span.begin, p.start), e = std::min(span.end, p.start + p.length);
      if (e <= b) continue;
      ranges.append({b - p.start, e - b, charFormatFor(span.format.over(fallback), defaultFamily)});
    }
    p.layout->setFormats(ranges);
    QTextOption option;
    option.setUseDesignMetrics(true);
    const bool wrap = options.wordWrap && !options.autoWidth && options.multiline;
    // One overlong run switches the whole paragraph to breaking at any character, not just that
    // run.
    option.setWrapMode(!wrap                       ? QTextOption::NoWrap
                       : hasLongUnbrokenRun(qtext) ? QTextOption::WrapAnywhere
                                                   : QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Qt handles only justified text. Centred and right-aligned lines are shifted in place, so Qt
    // must see them as left-aligned or they would move twice.
    option.setAlignment(wrap && *p.format.align == TextAlign::Justify ? Qt::AlignJustify : Qt::AlignLeft);
    p.layout->setTextOption(option);

    p.firstLine = int(lines_.size());
    // Derived from the element's address, which works because splitParagraphs has filled the
    // vector and build adds nothing to it.
    const int paragraphIndex = int(&p - paragraphs_.data());
    p.layout->beginLayout();
    for (int k = 0;; ++k) {
      QTextLine line = p.layout->createLine();
      if (!line.isValid()) break;
      // Gutters, margins and indent can use up more than the box; the minimum keeps the width
      // positive.
      line.setLineWidth(std::max(1.0, available(p, options.width, k == 0)));
      Line l;
      l.paragraph = paragraphIndex;
      l.qtLine = k;
      l.natural = line.naturalTextWidth();
      l.metrics.ascent = line.ascent();
      l.metrics.descent = line.descent();
      l.metrics.leading = *p.format.leading;
      l.metrics.height = l.metrics.ascent + l.metrics.descent + l.metrics.leading;
      l.metrics.firstChar = p.start + line.textStart();
      l.metrics.length = line.textLength();
      lines_.push_back(l);
    }
    p.layout->endLayout();
    // Qt never saw the separator, but it counts in the paragraph's last line: "ab", separator, "c"
    // gives lengths 3 and 1.
    if (p.endsWithBreak && int(lines_.size()) > p.firstLine) ++lines_.back().metrics.length;
  }

  static double indentOf(const Paragraph& p, bool firstLine) { return firstLine ? *p.format.indent : 0; }

  static double available(const Paragraph& p, double boxWidth, bool firstLine) {
    return boxWidth - 2 * LayoutOptions::kGutter - *p.format.leftMargin - *p.format.rightMargin -
           indentOf(p, firstLine);
  }

  // Widths are known once every line is made: the box (for autoWidth), then each line's place.
  void place(const LayoutOptions& options) {
    textWidth_ = 0;
    for (const Line& l : lines_) {
      const Paragraph& p = paragraphs_[l.paragraph];
      const double w = *p.format.leftMargin + indentOf(p, l.qtLine == 0) + l.natural + *p.format.rightMargin;
      textWidth_ = std::max(textWidth_, w);
    }
    // With autoWidth the box follows the widest line, margins and indent included, so alignment
    // below has to wait for this value.
    width_ = options.autoWidth ? textWidth_ + 2 * LayoutOptions::kGutter : options.width;
    double y = LayoutOptions::kGutter;
    for (Line& l : lines_) {
      const Paragraph& p = paragraphs_[l.paragraph];
      const bool first = l.qtLine == 0;
      const double left = LayoutOptions::kGutter + *p.format.leftMargin + indentOf(p, first);
      const double room = available(p, width_, first);
      double x = left;
      switch (*p.format.align) {
        // With room 100 and a natural width of 60 the line moves in by 20. A line wider than the
        // room stays at the left edge instead of moving out of it.
        case TextAlign::Center: x = left + std::max(0.0, (room - l.natural) / 2); break;
        case TextAlign::Right: x = left + std::max(0.0, room - l.natural); break;
        case TextAlign::Left:
        case TextAlign::Justify: break;
      }
      p.layout->lineAt(l.qtLine).setPosition(QPointF(x, y));
      l.metrics.x = x;
      l.metrics.y = y;
      l.metrics.width = l.natural;
      y += l.metrics.height;
    }
    // Leaves out the leading under the last line: two lines of height 12, leading 2 included, give
    // 22.
    textHeight_ = lines_.empty() ? 0 : y - LayoutOptions::kGutter - lines_.back().metrics.leading;
  }

  const Paragraph& paragraphOf(int index) const {
    // Needs an index of 0 or more: the first paragraph starts at 0, so there is then an element
    // before the one found.
    auto it = std::upper_bound(paragraphs_.begin(), paragraphs_.end(), index,
                               [](int i, const Paragraph& p) { return i < p.start; });
    return *(it - 1);
  }

  std::u16string text_;
  std::vector<Paragraph> paragraphs_;
  std::vector<Line> lines_;
  double width_ = 0;
  double textWidth_ = 0;
  double textHeight_ = 0;
};

}  // namespace

std::shared_ptr<const display::TextLayout> QtTextEngine::layoutText(const StyledText& text,
                                                                   const LayoutOptions& options) {
  return std::make_shared<QtTextLayout>(text, options, defaultFamily());
}

namespace {
QtTextEngine& processEngine() {
  // Built on first use and shared by install and the quit routine.
  static QtTextEngine engine;
  return engine;
}
// Kept layouts hold Qt fonts, which must not outlive the application that made them.
void forgetLayoutsAtQuit() { processEngine().fontsChanged(); }
}  // namespace

QtTextEngine& QtTextEngine::install() {
  QtTextEngine& engine = processEngine();
  static QCoreApplication* watched = nullptr;
  // Remembering the application adds the quit routine once, however often install is called for
  // it. With no application yet, the engine is still registered.
  if (QCoreApplication* app = QCoreApplication::instance(); app && app != watched) {
    watched = app;
    qAddPostRoutine(forgetLayoutsAtQuit);
  }
  display::TextEngine::setInstance(&engine);
  return engine;
}

}  // namespace platform::qt
