#include "platform/qt/QtTextEngine.h"

#include <gtest/gtest.h>

#include "platform/base/Utf16.h"
#include "platform/display/HtmlText.h"

namespace platform::qt {
namespace {

using display::HtmlText;
using display::LayoutOptions;
using display::Rect;
using display::TextAlign;
using display::TextFormat;
using display::TextLayout;

// The packaged app font (a Debian CJK font the build installs), so metrics do not depend on the desktop.
constexpr const char* kFamily = "WenQuanYi Micro Hei";

class QtTextEngineTest : public ::testing::Test {
 protected:
  QtTextEngineTest() : engine_(QtTextEngine::install()) { engine_.setDefaultFamily(kFamily); }

  std::shared_ptr<const TextLayout> html(std::string_view markup, LayoutOptions options = {}, TextFormat format = {}) {
    if (!format.size) format.size = 20;
    return engine_.layout(HtmlText::parse(markup, format), options);
  }
  static LayoutOptions wrapped(double width) {
    LayoutOptions o;
    o.width = width;
    o.wordWrap = true;
    return o;
  }

  QtTextEngine& engine_;
};

constexpr const char* kLongText =
    "The club meets on the first Saturday of every month at the north gate; bring your car and a friend.";

TEST_F(QtTextEngineTest, WrappingGivesMoreLinesAndEveryLineFitsTheWidth) {
  LayoutOptions unwrapped;
  unwrapped.width = 200;
  const auto one = html(kLongText, unwrapped);
  EXPECT_EQ(one->numLines(), 1);
  EXPECT_GT(one->textWidth(), 200);

  const auto many = html(kLongText, wrapped(200));
  EXPECT_GT(many->numLines(), 3);
  int covered = 0;
  for (int i = 0; i < many->numLines(); ++i) {
    const auto* m = many->lineMetrics(i);
    EXPECT_LE(m->x + m->width, 200 - LayoutOptions::kGutter + 0.01) << "line " << i;
    EXPECT_EQ(m->firstChar, covered);
    covered += m->length;
  }
  EXPECT_EQ(covered, many->text().size());
  for (int i = 0; i < int(many->text().size()); ++i) {
    if (many->text()[i] == u' ') continue;  // a blank where a line wraps may hang over
    const auto* m = many->lineMetrics(many->lineOfChar(i));
    const auto b = many->charBounds(i);
    ASSERT_TRUE(b) << i;
    EXPECT_DOUBLE_EQ(b->y, m->y) << i;
    EXPECT_GE(b->x, m->x - 0.01) << i;
    EXPECT_LE(b->right(), m->x + m->width + 0.01) << i;
  }
  EXPECT_LE(many->textWidth(), 200 - 2 * LayoutOptions::kGutter + 0.01);
  EXPECT_EQ(many->lineMetrics(many->numLines()), nullptr);
}

TEST_F(QtTextEngineTest, AlignmentMovesTheLine) {
  const double width = 300;
  struct Case {
    TextAlign align;
    double expectedX;  // for a line of natural width w
  };
  const auto left = html("club", wrapped(width));
  const double w = left->lineMetrics(0)->width;
  const double g = LayoutOptions::kGutter;
  for (const Case& c : {Case{TextAlign::Left, g}, Case{TextAlign::Center, g + (width - 2 * g - w) / 2},
                        Case{TextAlign::Right, width - g - w}}) {
    TextFormat f;
    f.align = c.align;
    const auto l = html("club", wrapped(width), f);
    EXPECT_NEAR(l->lineMetrics(0)->x, c.expectedX, 0.01) << int(c.align);
    EXPECT_NEAR(l->charBounds(0)->x, c.expectedX, 0.5) << int(c.align);
  }
}

TEST_F(QtTextEngineTest, MarginsIndentAndLeadingPlaceTheLines) {
  TextFormat body;  // the article body format of the app
  body.leftMargin = 10;
  body.rightMargin = 10;
  body.indent = 80;
  body.leading = 10;
  const auto l = html(kLongText, wrapped(400), body);
  ASSERT_GT(l->numLines(), 2);
  const auto* first = l->lineMetrics(0);
  const auto* second = l->lineMetrics(1);
  EXPECT_DOUBLE_EQ(first->x, LayoutOptions::kGutter + 10 + 80);
  EXPECT_DOUBLE_EQ(second->x, LayoutOptions::kGutter + 10);
  EXPECT_LE(first->x + first->width, 400 - LayoutOptions::kGutter - 10 + 0.01);
  EXPECT_DOUBLE_EQ(first->leading, 10);
  EXPECT_DOUBLE_EQ(first->height, first->ascent + first->descent + 10);
  EXPECT_DOUBLE_EQ(second->y, first->y + first->height);
  double sum = 0;
  for (int i = 0; i < l->numLines(); ++i) sum += l->lineMetrics(i)->height;
  EXPECT_NEAR(l->textHeight(), sum - 10, 1e-9);
}

TEST_F(QtTextEngineTest, CharacterBoundsAdvanceAndHitTestsFindThem) {
  const auto l = html("ab 汉字 x", wrapped(400));
  std::optional<Rect> previous;
  for (int i = 0; i < int(l->text().size()); ++i) {
    const auto b = l->charBounds(i);
    ASSERT_TRUE(b) << i;
    EXPECT_GT(b->width, 0) << i;
    EXPECT_GT(b->height, 0) << i;
    if (previous) {
      EXPECT_NEAR(b->x, previous->right(), 0.01) << i;
    }
    EXPECT_EQ(l->charAtPoint(b->x + b->width / 2, b->y + b->height / 2), i);
    previous = b;
  }
  EXPECT_FALSE(l->charBounds(-1));
  EXPECT_FALSE(l->charBounds(int(l->text().size())));
  EXPECT_EQ(l->charAtPoint(previous->right() + 50, previous->y + 1), -1);
  EXPECT_EQ(l->charAtPoint(10, previous->bottom() + 50), -1);
}

TEST_F(QtTextEngineTest, LineOfCharacterAcrossABreak) {
  const auto l = html("ab<br>cd<p>e</p>", wrapped(400));
  ASSERT_EQ(l->numLines(), 3);
  const int expected[] = {0, 0, 0, 1, 1, 1, 2};  // each "\n" belongs to the line it ends
  for (int i = 0; i < 7; ++i) EXPECT_EQ(l->lineOfChar(i), expected[i]) << i;
  EXPECT_EQ(l->lineOfChar(7), -1);
  EXPECT_EQ(l->lineMetrics(1)->firstChar, 3);
  EXPECT_EQ(l->lineMetrics(1)->length, 3);
  EXPECT_FALSE(l->charBounds(2));  // a "\n" has no box
  EXPECT_GT(l->charBounds(3)->y, l->charBounds(0)->y);
  EXPECT_DOUBLE_EQ(l->charBounds(3)->x, LayoutOptions::kGutter);
}

TEST_F(QtTextEngineTest, IndicesCountUtf16Units) {
  const std::string text = "a😀汉b";
  const auto l = engine_.layoutPlain(text, {}, wrapped(400));
  ASSERT_EQ(l->text().size(), runtime::Utf16::length(text));
  ASSERT_EQ(l->text().size(), 5u);
  const auto emoji = l->charBounds(1);
  ASSERT_TRUE(emoji);
  EXPECT_EQ(l->charBounds(2), emoji);  // the second half gives the whole character
  EXPECT_NEAR(l->charBounds(3)->x, emoji->right(), 0.01);
  EXPECT_NEAR(l->charBounds(4)->x, l->charBounds(3)->right(), 0.01);
  EXPECT_EQ(l->charAtPoint(emoji->x + emoji->width / 2, emoji->y + 1), 1);
  EXPECT_EQ(l->lineOfChar(4), 0);
  EXPECT_EQ(l->lineMetrics(0)->length, 5);
}

TEST_F(QtTextEngineTest, LetterSpacingWidensThePlaceholderBox) {
  // A picture's placeholder is an ideographic space made as wide as the picture through letter spacing.
  TextFormat f;
  f.size = 32;
  const auto plain = engine_.layoutPlain("\u3000", f, {});
  f.letterSpacing = 17;
  const auto spaced = engine_.layoutPlain("\u3000", f, {});
  EXPECT_NEAR(spaced->charBounds(0)->width, plain->charBounds(0)->width + 17, 0.01);
  EXPECT_NEAR(spaced->lineMetrics(0)->width, plain->lineMetrics(0)->width + 17, 0.01);
}

TEST_F(QtTextEngineTest, AutoWidthAndSingleLine) {
  LayoutOptions autoWidth;
  autoWidth.autoWidth = true;
  autoWidth.wordWrap = true;  // ignored: an automatic width never wraps
  const auto l = html("first<br>second line", autoWidth);
  EXPECT_EQ(l->numLines(), 2);
  EXPECT_DOUBLE_EQ(l->width(), l->textWidth() + 2 * LayoutOptions::kGutter);

  LayoutOptions single = wrapped(60);
  single.multiline = false;  // does not wrap, still breaks at "\n"
  const auto s = html("first<br>second line", single);
  ASSERT_EQ(s->numLines(), 2);
  EXPECT_EQ(s->lineOfChar(10), 1);
  EXPECT_GT(s->lineMetrics(1)->width, 60);
}

TEST_F(QtTextEngineTest, EmptyTextHasOneLineOfItsFormat) {
  LayoutOptions o;
  o.emptyFormat.size = 40;
  const auto l = engine_.layout({}, o);
  ASSERT_EQ(l->numLines(), 1);
  EXPECT_EQ(l->textWidth(), 0);
  EXPECT_GT(l->lineMetrics(0)->height, 30);
  EXPECT_EQ(l->lineOfChar(0), -1);
}

TEST_F(QtTextEngineTest, RendersTheColourInsideTheCharacterBoxesOnly) {
  const auto l = html("<font color=\"#FF0000\">H</font>", {});
  const Rect box = *l->charBounds(0);
  display::Bitmap bitmap(100, 40);
  l->render(bitmap, 1, {0, 0});
  int inside = 0, outside = 0;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const std::uint32_t p = bitmap.pixel(x, y);
      if ((p >> 24) == 0) continue;
      EXPECT_EQ(p & 0xFFFF, 0u) << "only red";  // premultiplied: green and blue stay 0
      (box.contains(x + 0.5, y + 0.5) ? inside : outside)++;
    }
  }
  EXPECT_GT(inside, 20);
  EXPECT_EQ(outside, 0);
}

// Qt's word-boundary search rescans an unbroken run for each line, so its
// time grows with the square of the run (100 kB took 2.3 s); a run without a break
// opportunity is broken at the line width instead, every character kept and
// every line inside the width.
TEST_F(QtTextEngineTest, AWrappedRunOfMegabytesWithoutBreaksIsBrokenAtTheLineWidth) {
  const std::string run(2 << 20, 'a');
  const auto l = engine_.layoutPlain(run, {}, wrapped(600));
  ASSERT_GT(l->numLines(), 100);
  int chars = 0;
  for (int i = 0; i < l->numLines(); ++i) {
    EXPECT_LE(l->lineMetrics(i)->width, 600 - 2 * LayoutOptions::kGutter + 0.5) << "line " << i;
    chars += l->lineMetrics(i)->length;
  }
  EXPECT_EQ(chars, int(run.size()));
  // Ordinary words of a paragraph still break between them.
  const auto words = engine_.layoutPlain("alpha beta gamma delta epsilon zeta eta theta", {}, wrapped(150));
  for (int i = 0; i + 1 < words->numLines(); ++i) {
    const display::LineMetrics& m = *words->lineMetrics(i);
    EXPECT_EQ(words->text()[std::size_t(m.firstChar + m.length - 1)], u' ') << "line " << i << " ends inside a word";
  }
}

}  // namespace
}  // namespace platform::qt
