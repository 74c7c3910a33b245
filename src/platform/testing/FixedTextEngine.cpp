/*
 * Lays out text without real fonts: a character's box is its font size times fixed metrics, so
 * results can be worked out by hand. The constructor does all the work in order, measuring
 * characters, splitting paragraphs, breaking them into lines and placing those. Queries and
 * render() then only read the stored lines and per-character advances. Indexes count UTF-16 units,
 * and a surrogate pair carries its whole advance on its first half.
 */
#include "platform/testing/FixedTextEngine.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::testing {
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
// A line may break after these, and they are left out of its width when they end it.
bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

class FixedTextLayout : public display::TextLayout {
 public:
  FixedTextLayout(const StyledText& styled, const LayoutOptions& options, const FixedTextEngine::Metrics& metrics)
      : text_(styled.text()), metrics_(metrics) {
    const TextFormat fallback = options.emptyFormat.over(TextFormat::defaults());
    measureCharacters(styled, fallback);
    splitParagraphs();
    // The paragraph list must be complete by now, since build() finds a paragraph's index from its
    // address in the vector.
    for (Paragraph& p : paragraphs_) build(p, styled, options, fallback);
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
    // Either half of a pair gets the box of the whole character.
    if (isLowSurrogate(text_[index]) && index > 0 && isHighSurrogate(text_[index - 1])) --index;
    if (text_[index] == StyledText::kParagraphSeparator) return std::nullopt;
    const Line& l = lines_[lineOfChar(index)];
    // The box leaves out the leading, which the line's height includes.
    return Rect{xOf(l, index), l.metrics.y, chars_[index].advance, l.metrics.ascent + l.metrics.descent};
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
      // The leading belongs to the line above it, so a point between two rows of text still hits a
      // line.
      if (y < m.y || y >= m.y + m.height) continue;
      if (x < m.x || x >= m.x + m.width) return -1;
      double at = m.x;
      int last = m.firstChar;
      for (int i = m.firstChar; i < l.end; ++i) {
        if (chars_[i].advance == 0) continue;  // the second half of a pair
        if (x < at + chars_[i].advance) return i;
        at += chars_[i].advance;
        last = i;
      }
      // Rounding in the running sum can leave x just past the last edge; the last character
      // reached then counts as hit.
      return last;
    }
    return -1;
  }

  void render(Bitmap& target, double scale, Point origin) const override {
    if (target.isEmpty()) return;
    for (const Line& l : lines_) {
      const double baseline = l.metrics.y + l.metrics.ascent;
      double x = l.metrics.x;
      for (int i = l.metrics.firstChar; i < l.end; ++i) {
        const Char& c = chars_[i];
        // Blanks draw nothing but still move x. Boxes hang from the shared baseline: in a line of
        // ascent 16, a character of ascent 8 starts 8 below the line's top.
        if (!isBlank(text_[i]) && c.advance > 0)
          fill(target, scale, origin, {x, baseline - c.ascent, c.glyphWidth, c.ascent + c.descent}, c.color);
        x += c.advance;
      }
    }
  }

 private:
  struct Char {
    double advance = 0;     // letter spacing included; 0 for the second half of a pair
    double glyphWidth = 0;  // without the letter spacing
    double ascent = 0;
    double descent = 0;
    display::Color color = 0;
  };
  // A stretch of text between separators, with the format that sets its margins, indent, alignment
  // and leading.
  struct Paragraph {
    int start = 0;
    int length = 0;  // without its "\n"
    bool endsWithBreak = false;
    TextFormat format;  // the paragraph fields come from here
  };
  struct Line {
    int paragraph = 0;
    bool first = false;  // the paragraph's first line, which takes the indent
    int end = 0;         // one past its last character, its "\n" left out
    double natural = 0;  // the characters' advances, blanks at the end left out
    LineMetrics metrics;
  };

  void measureCharacters(const StyledText& styled, const TextFormat& fallback) {
    // One entry for each UTF-16 unit, at the same index as in text_; a unit that no span covers
    // keeps zero sizes.
    chars_.resize(text_.size());
    for (const auto& span : styled.spans()) {
      // The fallback fills in what the span leaves unset, which the dereferences below rely on.
      const TextFormat f = span.format.over(fallback);
      const double size = *f.size;
      for (int i = span.begin; i < span.end && i < int(text_.size()); ++i) {
        Char& c = chars_[i];
        c.ascent = size * metrics_.ascent;
        c.descent = size * metrics_.descent;
        c.color = *f.color;
        const bool secondHalf = isLowSurrogate(text_[i]) && i > 0 && isHighSurrogate(text_[i - 1]);
        const bool separator = text_[i] == StyledText::kParagraphSeparator;
        c.glyphWidth = secondHalf || separator ? 0 : size * metrics_.advance;
        // With size 20, an advance metric of 0.5 and letter spacing 2, the glyph is 10 wide and
        // the advance 12.
        c.advance = secondHalf || separator ? 0 : c.glyphWidth + *f.letterSpacing;
      }
    }
  }

  void splitParagraphs() {
    const int n = int(text_.size());
    int start = 0;
    for (int i = 0; i < n; ++i) {
      if (text_[i] == StyledText::kParagraphSeparator) {
        paragraphs_.push_back({start, i - start, true, {}});
        start = i + 1;
      }
    }
    // Added even when empty, so there is at least one paragraph. "a\n\nb" gives start and length
    // 0,1 then 2,0 then 3,1.
    paragraphs_.push_back({start, n - start, false, {}});
  }

  static double indentOf(const Paragraph& p, bool firstLine) { return firstLine ? *p.format.indent : 0; }

  // The width left for characters once both gutters, the margins and a first line's indent are
  // taken off; it can be negative in a narrow box.
  static double available(const Paragraph& p, double boxWidth, bool firstLine) {
    return boxWidth - 2 * LayoutOptions::kGutter - *p.format.leftMargin - *p.format.rightMargin -
           indentOf(p, firstLine);
  }

  // The units of a line: a surrogate pair is one.
  int unitEnd(int i, int end) const {
    return isHighSurrogate(text_[i]) && i + 1 < end && isLowSurrogate(text_[i + 1]) ? i + 2 : i + 1;
  }

  void build(Paragraph& p, const StyledText& styled, const LayoutOptions& options, const TextFormat& fallback) {
    const TextFormat* first = styled.formatAt(p.start);
    // An empty last paragraph has no character of its own, so the format just before it is tried,
    // then the fallback.
    if (!first) first = styled.formatAt(p.start - 1);
    p.format = first ? first->over(fallback) : fallback;
    if (options.align) p.format.align = options.align;
    const bool wrap = options.wordWrap && !options.autoWidth && options.multiline;
    const int paragraphIndex = int(&p - paragraphs_.data());
    const int end = p.start + p.length;

    int i = p.start;
    // The body runs once even for an empty paragraph, so it still gets a line.
    do {
      const int lineStart = i;
      const double room = std::max(1.0, available(p, options.width, lineStart == p.start));
      double used = 0;
      int afterBlank = -1;
      while (i < end) {
        const int next = unitEnd(i, end);
        // Blanks never cause a break; they may run past the edge, though they use up room for what
        // follows.
        if (isBlank(text_[i])) {
          used += chars_[i].advance;
          i = next;
          afterBlank = i;
          continue;
        }
        // A line takes its first character whatever the room, so the outer loop always advances.
        // With advances of 10 and room for 35, "ab cd" breaks before "c" and goes on at index 3,
        // while "abcd", having no blank, breaks before "d".
        if (wrap && i > lineStart && used + chars_[i].advance > room) {
          if (afterBlank > lineStart) i = afterBlank;
          break;
        }
        used += chars_[i].advance;
        i = next;
      }
      addLine(p, paragraphIndex, lineStart, i);
    } while (i < end);
    // The break counts in the length but not in `end`: in "ab\ncd" the first line has length 3 and
    // end 2, so the next one starts at 3.
    if (p.endsWithBreak) ++lines_.back().metrics.length;
  }

  void addLine(const Paragraph& p, int paragraphIndex, int begin, int end) {
    Line l;
    l.paragraph = paragraphIndex;
    l.first = begin == p.start;
    l.end = end;
    int visibleEnd = end;
    while (visibleEnd > begin && isBlank(text_[visibleEnd - 1])) --visibleEnd;
    for (int i = begin; i < visibleEnd; ++i) l.natural += chars_[i].advance;
    // An empty line is as high as its paragraph's font.
    double ascent = *p.format.size * metrics_.ascent, descent = *p.format.size * metrics_.descent;
    // The tallest character sets the line's height, blanks included.
    if (end > begin) {
      ascent = descent = 0;
      for (int i = begin; i < end; ++i) {
        ascent = std::max(ascent, chars_[i].ascent);
        descent = std::max(descent, chars_[i].descent);
      }
    }
    l.metrics.ascent = ascent;
    l.metrics.descent = descent;
    l.metrics.leading = *p.format.leading;
    l.metrics.height = ascent + descent + l.metrics.leading;
    l.metrics.firstChar = begin;
    l.metrics.length = end - begin;
    lines_.push_back(l);
  }

  void place(const LayoutOptions& options) {
    textWidth_ = 0;
    for (const Line& l : lines_) {
      const Paragraph& p = paragraphs_[l.paragraph];
      textWidth_ = std::max(textWidth_, *p.format.leftMargin + indentOf(p, l.first) + l.natural + *p.format.rightMargin);
    }
    // An automatic width depends on the widest line, so it must be known before any line is
    // aligned.
    width_ = options.autoWidth ? textWidth_ + 2 * LayoutOptions::kGutter : options.width;
    double y = LayoutOptions::kGutter;
    for (Line& l : lines_) {
      const Paragraph& p = paragraphs_[l.paragraph];
      const double left = LayoutOptions::kGutter + *p.format.leftMargin + indentOf(p, l.first);
      const double room = available(p, width_, l.first);
      double x = left;
      switch (*p.format.align) {
        case TextAlign::Center: x = left + std::max(0.0, (room - l.natural) / 2); break;
        case TextAlign::Right: x = left + std::max(0.0, room - l.natural); break;
        case TextAlign::Left:
        case TextAlign::Justify: break;
      }
      l.metrics.x = x;
      l.metrics.y = y;
      l.metrics.width = l.natural;
      y += l.metrics.height;
    }
    // The last line's leading is not counted: two lines of height 22 with leading 2 make 42.
    textHeight_ = lines_.empty() ? 0 : y - LayoutOptions::kGutter - lines_.back().metrics.leading;
  }

  double xOf(const Line& l, int index) const {
    double x = l.metrics.x;
    for (int i = l.metrics.firstChar; i < index; ++i) x += chars_[i].advance;
    return x;
  }

  // Rounds the edges rather than the size, so touching boxes still meet: at scale 1.5, boxes 0 to
  // 5 and 5 to 10 cover pixels 0 to 8 and 8 to 15, upper ends excluded. The limits clip to the
  // bitmap.
  static void fill(Bitmap& target, double scale, Point origin, const Rect& box, display::Color color) {
    const int x0 = std::max(0, int(std::lround((box.x - origin.x) * scale)));
    const int y0 = std::max(0, int(std::lround((box.y - origin.y) * scale)));
    const int x1 = std::min(target.width, int(std::lround((box.x + box.width - origin.x) * scale)));
    const int y1 = std::min(target.height, int(std::lround((box.y + box.height - origin.y) * scale)));
    // Pixels are written opaque, with no blending.
    const std::uint32_t pixel = 0xFF000000u | (color & 0xFFFFFFu);
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) target.setPixel(x, y, pixel);
  }

  std::u16string text_;
  FixedTextEngine::Metrics metrics_;
  std::vector<Char> chars_;
  std::vector<Paragraph> paragraphs_;
  // Kept in text order with rising first characters, which the search in lineOfChar() needs.
  std::vector<Line> lines_;
  double width_ = 0;
  double textWidth_ = 0;
  double textHeight_ = 0;
};

}  // namespace

std::shared_ptr<const display::TextLayout> FixedTextEngine::layoutText(const StyledText& text,
                                                                      const LayoutOptions& options) {
  // The layout keeps its own copy of the text and metrics, so it can outlive both the styled text
  // and the engine.
  return std::make_shared<FixedTextLayout>(text, options, metrics_);
}

}  // namespace platform::testing
