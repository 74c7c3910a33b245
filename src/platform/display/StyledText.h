#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/TextFormat.h"

namespace platform::display {

// A run of characters [begin, end) in one format (every field set).
struct TextSpan {
  int begin = 0;
  int end = 0;
  TextFormat format;
  bool operator==(const TextSpan&) const = default;
};

// Text with its formats. Characters are UTF-16 code units, as the original
// runtime counted them, so indices here are the indices the app computes.
// The spans cover the text in order without gaps; "\n" separates paragraphs
// and belongs to the paragraph it ends.
class StyledText {
 public:
  static constexpr char16_t kParagraphSeparator = u'\n';

  StyledText() = default;
  StyledText(std::u16string text, const TextFormat& format);

  const std::u16string& text() const { return text_; }
  const std::vector<TextSpan>& spans() const { return spans_; }
  int length() const { return int(text_.size()); }
  bool empty() const { return text_.empty(); }

  // The formats are taken by value: a caller may pass a format of this text's own
  // spans (formatAt), which splitting the spans would free while it is read.
  // Adds text in one format at the end (joining the last span when the format is the same).
  void append(std::u16string_view text, TextFormat format);
  void append(const StyledText& other);
  // Replaces the characters [begin, end) by text in one format; indices are clamped.
  void replace(int begin, int end, std::u16string_view text, TextFormat format);
  // Sets the fields that `format` sets on [begin, end); its paragraph fields
  // go to every paragraph the range touches, as they belong to paragraphs.
  void applyFormat(TextFormat format, int begin, int end);

  // The format of the character at index, or null outside the text.
  const TextFormat* formatAt(int index) const;
  // The fields on which every character of [begin, end) agrees (the character
  // at begin for an empty range).
  TextFormat commonFormat(int begin, int end) const;
  StyledText slice(int begin, int end) const;

  // The first character of the paragraph holding index, and one past its end
  // (past its "\n", or the text's length).
  int paragraphStart(int index) const;
  int paragraphEnd(int index) const;

  bool operator==(const StyledText&) const = default;

 private:
  void splitAt(int index);
  void applyTo(const TextFormat& format, int begin, int end);
  void normalize();

  std::u16string text_;
  std::vector<TextSpan> spans_;
};

}  // namespace platform::display
