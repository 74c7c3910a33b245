/*
 * Holds a text together with spans that give each stretch its format. The spans stay sorted, cover
 * the text without gaps or overlaps and are never empty, so an empty text has none. Edits inside
 * the text cut spans at the edges of the range with splitAt, change what lies between and call
 * normalize to join equal neighbours again.
 */
#include "platform/display/StyledText.h"

#include <algorithm>

namespace platform::display {

StyledText::StyledText(std::u16string text, const TextFormat& format) : text_(std::move(text)) {
  if (!text_.empty()) spans_.push_back({0, length(), format});
}

void StyledText::append(std::u16string_view text, TextFormat format) {
  if (text.empty()) return;
  const int begin = length();
  text_.append(text);
  if (!spans_.empty() && spans_.back().format == format) {
    spans_.back().end = length();
  } else {
    spans_.push_back({begin, length(), format});
  }
}

void StyledText::append(const StyledText& other) {
  // A copy, since `other` may be this text, whose spans grow as it is read.
  const StyledText source = &other == this ? other : StyledText();
  const StyledText& from = &other == this ? source : other;
  for (const auto& s : from.spans_)
    append(std::u16string_view(from.text_).substr(s.begin, s.end - s.begin), s.format);
}

// Replacing 2 to 4 of a six-character text with one character cuts the spans at 2 and 4 and gives
// a delta of -1: the new span is 2 to 3, and the old 4 to 6 becomes 3 to 5. With begin equal to
// end this is a plain insertion.
void StyledText::replace(int begin, int end, std::u16string_view text, TextFormat format) {
  begin = std::clamp(begin, 0, length());
  end = std::clamp(end, begin, length());
  splitAt(begin);
  splitAt(end);
  const int delta = int(text.size()) - (end - begin);
  std::vector<TextSpan> out;
  out.reserve(spans_.size() + 1);
  for (const auto& s : spans_) {
    if (s.end <= begin) out.push_back(s);
  }
  if (!text.empty()) out.push_back({begin, begin + int(text.size()), format});
  for (const auto& s : spans_) {
    if (s.begin >= end) out.push_back({s.begin + delta, s.end + delta, s.format});
  }
  spans_ = std::move(out);
  text_.replace(std::size_t(begin), std::size_t(end - begin), text);
  normalize();
}

void StyledText::applyFormat(TextFormat format, int begin, int end) {
  begin = std::clamp(begin, 0, length());
  end = std::clamp(end, begin, length());
  if (format.hasParagraphFields() && !text_.empty()) {
    // Paragraph fields spread to whole paragraphs, even for an empty range. Using end - 1 keeps a
    // range that stops just after a separator out of the next paragraph: with a separator at 2,
    // the range 0 to 3 ends at 3.
    applyTo(format.paragraphPart(), paragraphStart(begin), paragraphEnd(std::max(begin, end - 1)));
  }
  if (end > begin) applyTo(format.characterPart(), begin, end);
}

void StyledText::applyTo(const TextFormat& format, int begin, int end) {
  if (end <= begin) return;
  splitAt(begin);
  splitAt(end);
  // After the two cuts no span crosses an edge of the range, so testing for full containment
  // misses nothing.
  for (auto& s : spans_)
    if (s.begin >= begin && s.end <= end) s.format.apply(format);
  normalize();
}

const TextFormat* StyledText::formatAt(int index) const {
  if (index < 0 || index >= length()) return nullptr;
  // Finds the first span that ends after the index: with spans 0 to 2 and 2 to 5, index 2 belongs
  // to the second. The search relies on the spans being sorted.
  auto it = std::upper_bound(spans_.begin(), spans_.end(), index,
                             [](int i, const TextSpan& s) { return i < s.end; });
  return it == spans_.end() ? nullptr : &it->format;
}

TextFormat StyledText::commonFormat(int begin, int end) const {
  begin = std::clamp(begin, 0, length());
  end = std::clamp(end, begin, length());
  // An empty range reports the format of the character at that position, or an empty format at the
  // end of the text.
  if (end == begin) {
    const TextFormat* f = formatAt(begin);
    return f ? *f : TextFormat{};
  }
  std::optional<TextFormat> common;
  for (const auto& s : spans_) {
    if (s.end <= begin || s.begin >= end) continue;
    if (!common) {
      common = s.format;
      continue;
    }
    // A field survives only if the spans in the range agree on it; once reset it stays unset. A
    // field added to TextFormat needs its own line below, or the first span's value is returned as
    // common.
    auto keep = [](auto& mine, const auto& theirs) {
      if (mine != theirs) mine.reset();
    };
    keep(common->font, s.format.font);
    keep(common->size, s.format.size);
    keep(common->color, s.format.color);
    keep(common->bold, s.format.bold);
    keep(common->italic, s.format.italic);
    keep(common->underline, s.format.underline);
    keep(common->letterSpacing, s.format.letterSpacing);
    keep(common->align, s.format.align);
    keep(common->leftMargin, s.format.leftMargin);
    keep(common->rightMargin, s.format.rightMargin);
    keep(common->indent, s.format.indent);
    keep(common->leading, s.format.leading);
  }
  return common.value_or(TextFormat{});
}

StyledText StyledText::slice(int begin, int end) const {
  begin = std::clamp(begin, 0, length());
  end = std::clamp(end, begin, length());
  StyledText out;
  for (const auto& s : spans_) {
    const int b = std::max(s.begin, begin), e = std::min(s.end, end);
    // append numbers the spans from the start of `out`, so the offsets need no shifting here.
    if (e > b) out.append(std::u16string_view(text_).substr(b, e - b), s.format);
  }
  return out;
}

int StyledText::paragraphStart(int index) const {
  index = std::clamp(index, 0, length());
  while (index > 0 && text_[index - 1] != kParagraphSeparator) --index;
  return index;
}

// The end lies past the separator, which belongs to the paragraph it closes: in a text of 5 with a
// separator at 2, index 1 gives 3 and index 3 gives 5.
int StyledText::paragraphEnd(int index) const {
  index = std::clamp(index, 0, length());
  while (index < length() && text_[index] != kParagraphSeparator) ++index;
  return std::min(index + 1, length());
}

void StyledText::splitAt(int index) {
  for (std::size_t i = 0; i < spans_.size(); ++i) {
    TextSpan& s = spans_[i];
    if (s.begin < index && index < s.end) {
      // The tail is copied and s shortened before the insertion, which may move the spans and
      // leave s dangling. An index on a span's edge needs no cut.
      TextSpan tail{index, s.end, s.format};
      s.end = index;
      spans_.insert(spans_.begin() + std::ptrdiff_t(i) + 1, std::move(tail));
      return;
    }
  }
}

// Expects spans in order; drops empty ones and joins those that touch and have equal formats.
void StyledText::normalize() {
  std::vector<TextSpan> out;
  out.reserve(spans_.size());
  for (auto& s : spans_) {
    if (s.end <= s.begin) continue;
    if (!out.empty() && out.back().format == s.format && out.back().end == s.begin) {
      out.back().end = s.end;
    } else {
      out.push_back(std::move(s));
    }
  }
  spans_ = std::move(out);
}

}  // namespace platform::display
