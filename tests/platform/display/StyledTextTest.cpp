#include "platform/display/StyledText.h"

#include <gtest/gtest.h>

namespace platform::display {
namespace {

TextFormat colored(Color c) {
  TextFormat f = TextFormat::defaults();
  f.color = c;
  return f;
}

// The colour of every character, as a string of digits (colours 0..9 in the tests).
std::string colours(const StyledText& s) {
  std::string out;
  for (int i = 0; i < s.length(); ++i) out += char('0' + *s.formatAt(i)->color);
  return out;
}

TEST(StyledText, ReplaceShiftsTheSpansBehindAndKeepsThoseInFront) {
  struct Case {
    int begin, end;
    std::u16string with;
    std::u16string text;
    std::string colours;
  };
  const Case cases[] = {
      {2, 4, u"xyz", u"aaxyzbb", "1199922"},
      {0, 0, u"x", u"xaabbbb", "9112222"},
      {6, 99, u"", u"aabbbb", "112222"},  // an end beyond the text is cut
      {-5, 1, u"", u"abbbb", "12222"},
  };
  for (const auto& c : cases) {
    StyledText s(u"aabbbb", colored(1));
    s.applyFormat(colored(2), 2, 6);
    s.replace(c.begin, c.end, c.with, colored(9));
    EXPECT_EQ(s.text(), c.text);
    EXPECT_EQ(colours(s), c.colours) << c.begin << ".." << c.end;
    for (size_t i = 1; i < s.spans().size(); ++i) {
      EXPECT_EQ(s.spans()[i].begin, s.spans()[i - 1].end);
      EXPECT_NE(s.spans()[i].format, s.spans()[i - 1].format) << "equal neighbours are joined";
    }
  }
}

// A format read from the text itself stays good while the call splits the spans it lives in
// (the sanitised build reads freed memory without the copy).
TEST(StyledText, AFormatOfTheTextsOwnSpansCanBeGivenBack) {
  StyledText s(u"aabbbb", colored(1));
  s.applyFormat(colored(2), 2, 6);
  s.replace(3, 5, u"xy", *s.formatAt(0));
  EXPECT_EQ(colours(s), "112112");
  s.applyFormat(*s.formatAt(2), 0, 1);
  EXPECT_EQ(colours(s), "212112");
  s.append(u"zz", *s.formatAt(0));
  EXPECT_EQ(colours(s), "21211222");
  s.append(s);
  EXPECT_EQ(s.text(), u"aabxybzzaabxybzz");
  EXPECT_EQ(colours(s), "2121122221211222");
}

TEST(StyledText, ParagraphFieldsGoToWholeParagraphs) {
  StyledText s(u"one\ntwo\nthree", TextFormat::defaults());
  TextFormat centred;
  centred.align = TextAlign::Center;
  centred.bold = true;
  s.applyFormat(centred, 5, 6);  // inside "two"
  for (int i = 0; i < s.length(); ++i) {
    const bool inTwo = i >= 4 && i <= 7;  // "two\n"
    EXPECT_EQ(*s.formatAt(i)->align, inTwo ? TextAlign::Center : TextAlign::Left) << i;
    EXPECT_EQ(*s.formatAt(i)->bold, i == 5) << i;
  }
  EXPECT_EQ(s.paragraphStart(6), 4);
  EXPECT_EQ(s.paragraphEnd(6), 8);
  EXPECT_EQ(s.paragraphEnd(9), 13);
}

TEST(StyledText, CommonFormatKeepsOnlyWhatTheRangeAgreesOn) {
  StyledText s(u"abcd", TextFormat::defaults());
  TextFormat big;
  big.size = 30;
  s.applyFormat(big, 2, 4);
  const TextFormat all = s.commonFormat(0, 4);
  EXPECT_FALSE(all.size);
  EXPECT_EQ(all.bold, false);
  EXPECT_EQ(s.commonFormat(2, 4).size, 30);
  EXPECT_EQ(s.slice(1, 3).text(), u"bc");
  EXPECT_EQ(s.slice(1, 3).spans().size(), 2u);
}

}  // namespace
}  // namespace platform::display
