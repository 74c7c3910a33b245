#pragma once

#include <optional>
#include <string>

#include "platform/base/Geometry.h"

namespace platform::base {

enum class TextAlign { Left, Center, Right, Justify };

// The record of classic text: every field may be left unset, and an unset field
// takes what lies beneath it (the field's default format, then the engine's
// defaults). Sizes, margins, indent, leading and letter spacing are in pixels of
// the text's own space; the colour is 24-bit RGB. Alignment, margins, indent and
// leading belong to paragraphs: a paragraph takes them from its first character.
struct TextFormat {
  std::optional<std::string> font;  // a family name; "" means the engine's default family
  std::optional<double> size;
  std::optional<Color> color;
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<bool> underline;
  std::optional<double> letterSpacing;
  std::optional<TextAlign> align;
  std::optional<double> leftMargin;
  std::optional<double> rightMargin;
  std::optional<double> indent;
  std::optional<double> leading;

  static constexpr double kDefaultSize = 12;

  // Every field set: the default family, size 12, black, plain, left, no
  // margins, indent, leading or letter spacing.
  static TextFormat defaults() {
    return {std::string(), kDefaultSize, Color(0), false, false, false, 0.0, TextAlign::Left, 0.0, 0.0, 0.0, 0.0};
  }

  // This format with its unset fields taken from `under`.
  TextFormat over(const TextFormat& under) const {
    TextFormat r = under;
    r.apply(*this);
    return r;
  }

  // Sets here every field that `top` sets.
  void apply(const TextFormat& top) {
    auto take = [](auto& mine, const auto& theirs) {
      if (theirs) mine = theirs;
    };
    take(font, top.font);
    take(size, top.size);
    take(color, top.color);
    take(bold, top.bold);
    take(italic, top.italic);
    take(underline, top.underline);
    take(letterSpacing, top.letterSpacing);
    take(align, top.align);
    take(leftMargin, top.leftMargin);
    take(rightMargin, top.rightMargin);
    take(indent, top.indent);
    take(leading, top.leading);
  }

  // Only the paragraph fields (alignment, margins, indent, leading) of this format.
  TextFormat paragraphPart() const {
    TextFormat r;
    r.align = align;
    r.leftMargin = leftMargin;
    r.rightMargin = rightMargin;
    r.indent = indent;
    r.leading = leading;
    return r;
  }

  // Only the character fields of this format.
  TextFormat characterPart() const {
    TextFormat r = *this;
    r.align.reset();
    r.leftMargin.reset();
    r.rightMargin.reset();
    r.indent.reset();
    r.leading.reset();
    return r;
  }

  bool hasParagraphFields() const { return align || leftMargin || rightMargin || indent || leading; }

  bool operator==(const TextFormat&) const = default;
};

}  // namespace platform::base

// The display layer knows them by these names.
namespace platform::display {
using base::TextAlign;
using base::TextFormat;
}  // namespace platform::display
