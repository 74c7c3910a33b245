#include "platform/testing/FixedTextEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/display/HtmlText.h"
#include "platform/display/RecordingPainter.h"

namespace platform::display {
namespace {

using platform::testing::FixedTextEngine;

// Size 20: every character advances 10; a line is 16 + 4 high.
class FixedTextEngineTest : public ::testing::Test {
 protected:
  std::shared_ptr<const TextLayout> plain(std::string_view text, LayoutOptions options = {}, TextFormat format = {}) {
    if (!format.size) format.size = 20;
    return engine_.layoutPlain(text, format, options);
  }
  static LayoutOptions wrapped(double width) {
    LayoutOptions o;
    o.width = width;
    o.wordWrap = true;
    return o;
  }

  FixedTextEngine engine_;
};

TEST_F(FixedTextEngineTest, EveryCharacterAdvancesAFixedShareOfItsSize) {
  const auto l = plain("ab 汉字", wrapped(400));
  ASSERT_EQ(l->numLines(), 1);
  EXPECT_EQ(l->textWidth(), 50);
  EXPECT_EQ(l->textHeight(), 20);
  const LineMetrics& m = *l->lineMetrics(0);
  EXPECT_EQ(m.x, LayoutOptions::kGutter);
  EXPECT_EQ(m.y, LayoutOptions::kGutter);
  EXPECT_EQ(m.ascent, 16);
  EXPECT_EQ(m.descent, 4);
  EXPECT_EQ(m.height, 20);
  EXPECT_EQ(l->charBounds(3), (Rect{32, 2, 10, 20}));
  EXPECT_EQ(l->charAtPoint(35, 10), 3);
  EXPECT_EQ(l->charAtPoint(60, 10), -1) << "past the line's end";

  // A surrogate pair is one character; letter spacing widens it.
  TextFormat spaced;
  spaced.size = 20;
  spaced.letterSpacing = 7;
  const auto emoji = plain("a😀b", {}, spaced);
  EXPECT_EQ(emoji->charBounds(1), (Rect{19, 2, 17, 20}));
  EXPECT_EQ(emoji->charBounds(2), emoji->charBounds(1));
  EXPECT_EQ(emoji->charBounds(3)->x, 36);
  EXPECT_EQ(emoji->textWidth(), 51);
}

TEST_F(FixedTextEngineTest, WrapBreaksAfterTheLastBlankThatFitsElseAnywhere) {
  struct Case {
    const char* text;
    std::vector<std::u16string> lines;
  };
  // The box leaves 100 between the gutters: ten characters.
  const Case cases[] = {
      {"aaaa bbbb cccc", {u"aaaa bbbb ", u"cccc"}},
      {"aaaa bbbbbb cc", {u"aaaa ", u"bbbbbb cc"}},
      {"xxxxxxxxxxxx", {u"xxxxxxxxxx", u"xx"}},
      {"a\n\nb", {u"a\n", u"\n", u"b"}},
  };
  for (const Case& c : cases) {
    const auto l = plain(c.text, wrapped(104));
    ASSERT_EQ(l->numLines(), int(c.lines.size())) << c.text;
    for (int i = 0; i < l->numLines(); ++i) {
      const LineMetrics& m = *l->lineMetrics(i);
      EXPECT_EQ(l->text().substr(m.firstChar, m.length), c.lines[i]) << c.text << " line " << i;
      EXPECT_LE(m.width, 100) << c.text << " line " << i;
    }
  }
  // A blank at the end of a line hangs over: it is not part of the width.
  EXPECT_EQ(plain("aaaa bbbb cccc", wrapped(104))->lineMetrics(0)->width, 90);
  EXPECT_EQ(plain("aaaa bbbb cccc", {})->numLines(), 1) << "no wrap without word wrap";
}

TEST_F(FixedTextEngineTest, ParagraphsTakeMarginsIndentAlignmentAndLeadingFromTheirFirstCharacter) {
  TextFormat f;
  f.size = 20;
  f.leftMargin = 10;
  f.indent = 20;
  f.leading = 6;
  f.align = TextAlign::Center;
  const auto l = plain("ab\ncd", wrapped(204), f);
  ASSERT_EQ(l->numLines(), 2);
  // Room 200 - 10 - 20 = 170 on a first line: the 20 wide text is centred in it.
  EXPECT_EQ(l->lineMetrics(0)->x, 2 + 10 + 20 + 75);
  EXPECT_EQ(l->lineMetrics(1)->y, 2 + 26);
  EXPECT_EQ(l->textHeight(), 46) << "the last line's leading is left out";
  EXPECT_EQ(l->textWidth(), 50);

  // The largest font of a line sets its height; an empty text has one line of its format.
  auto mixed = HtmlText::parse("a<font size=\"40\">B</font>", f);
  EXPECT_EQ(engine_.layout(mixed, {})->lineMetrics(0)->ascent, 32);
  LayoutOptions empty;
  empty.emptyFormat.size = 40;
  const auto none = engine_.layout({}, empty);
  ASSERT_EQ(none->numLines(), 1);
  EXPECT_EQ(none->lineMetrics(0)->height, 40);
  EXPECT_EQ(none->textWidth(), 0);

  LayoutOptions autoWidth;
  autoWidth.autoWidth = true;
  autoWidth.wordWrap = true;
  const auto grown = plain("a long line", autoWidth);
  EXPECT_EQ(grown->numLines(), 1);
  EXPECT_EQ(grown->width(), 110 + 2 * LayoutOptions::kGutter);
}

TEST_F(FixedTextEngineTest, DrawingFillsTheBoxesOfVisibleCharactersInTheirColour) {
  TextFormat red;
  red.size = 20;
  red.color = 0xFF0000;
  const auto l = plain("a b", {}, red);
  Bitmap bitmap(60, 30);
  l->render(bitmap, 1, {0, 0});
  EXPECT_EQ(bitmap.pixel(5, 10), 0xFFFF0000u) << "inside the a";
  EXPECT_EQ(bitmap.pixel(15, 10), 0u) << "the blank";
  EXPECT_EQ(bitmap.pixel(25, 10), 0xFFFF0000u) << "inside the b";
  EXPECT_EQ(bitmap.pixel(40, 10), 0u) << "past the text";
  EXPECT_EQ(bitmap.pixel(5, 25), 0u) << "below the line";
}

// An unwrapped layout is handed only what its box can show: a megabyte line
// without a break comes back as one short line ending in "…", whatever the box.
TEST_F(FixedTextEngineTest, AnUnwrappedHugeLineIsCutToWhatItsBoxCanShow) {
  const std::string huge(1 << 20, 'x');
  struct Case {
    const char* name;
    LayoutOptions options;
    double shownWidth;
  };
  LayoutOptions box;
  box.width = 300;
  LayoutOptions single = box;
  single.multiline = false;
  single.wordWrap = true;  // a single-line field never wraps, so it is bounded too
  LayoutOptions grows;
  grows.autoWidth = true;
  for (const Case& c : {Case{"fixed box", box, 300}, Case{"single line", single, 300},
                        Case{"auto width", grows, TextEngine::kMaxTextureSide}}) {
    SCOPED_TRACE(c.name);
    const auto l = plain(huge, c.options);
    ASSERT_EQ(l->numLines(), 1);
    const int bound = int(std::ceil(c.shownWidth / (20 * TextEngine::kNarrowestAdvance))) + TextEngine::kSpareUnits;
    ASSERT_LE(l->text().size(), std::size_t(bound + 1));
    EXPECT_GT(l->textWidth(), c.shownWidth - 2 * LayoutOptions::kGutter) << "the cut still fills the box";
    EXPECT_EQ(l->text().back(), u'\u2026');
  }
}

TEST_F(FixedTextEngineTest, AnUnwrappedTextKeepsItsShortLinesAndDropsLinesPastTheLargestPicture) {
  LayoutOptions box;
  box.width = 300;
  // Short lines stay whole; only the long middle one is cut, its break kept.
  const auto mixed = plain("ab\n" + std::string(5000, 'y') + "\ncd", box);
  ASSERT_EQ(mixed->numLines(), 3);
  EXPECT_EQ(mixed->text().substr(0, 3), u"ab\n");
  EXPECT_EQ(mixed->text().substr(mixed->text().size() - 4), u"\u2026\ncd");

  const auto fits = plain("short text", box);
  EXPECT_EQ(fits->text(), u"short text");

  std::string manyLines;
  for (int i = 0; i < 100000; ++i) manyLines += "z\n";
  const auto tall = plain(manyLines, box);
  EXPECT_LE(tall->numLines(), int(std::ceil(TextEngine::kMaxTextureSide / 20)) + 1);
}

TEST_F(FixedTextEngineTest, AWrappedTextIsNotCutAndBreaksAnUnbrokenRunAtTheLineWidth) {
  const std::string run(100000, 'w');
  const auto l = plain(run, wrapped(300));
  EXPECT_EQ(l->text().size(), run.size());
  ASSERT_GT(l->numLines(), 1);
  int chars = 0;
  for (int i = 0; i < l->numLines(); ++i) {
    EXPECT_LE(l->lineMetrics(i)->width, 300 - 2 * LayoutOptions::kGutter);
    chars += l->lineMetrics(i)->length;
  }
  EXPECT_EQ(chars, int(run.size()));
}

}  // namespace
}  // namespace platform::display
