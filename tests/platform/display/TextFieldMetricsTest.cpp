/*
 * Checks how text fields turn an engine's measurements into box sizes, line tables, character
 * boxes, scroll positions and drawn pictures. The fixture installs an engine with fixed metrics in
 * the shared TextEngine slot before a test body runs, so the fields built there measure with it,
 * and puts the previous engine back afterwards. Many expectations tie one measured value to
 * another instead of naming glyph sizes. The drawing tests render into a recording painter and
 * look at the calls it collected.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/display/RecordingPainter.h"
#include "platform/display/TextField.h"
#include "platform/display/classic/ClassicTextField.h"
#include "platform/testing/FixedTextEngine.h"

namespace platform::display {
namespace {

using testing::RecordingPainter;

// What the text fields make of the engine's measurements: sizes, lines, hit
// tests and scrolling, on the fixed metrics that are the same on every machine.
class TextFieldMetricsTest : public ::testing::Test {
 protected:
  // The initialiser reads the installed engine before the body replaces it. In the other order
  // previous_ would be engine_ itself, and the destructor would leave the slot pointing at a dead
  // object.
  TextFieldMetricsTest() : previous_(TextEngine::instance()) { TextEngine::setInstance(&engine_); }
  ~TextFieldMetricsTest() override { TextEngine::setInstance(previous_); }

  static TextFormat format(double size) {
    TextFormat f;
    f.size = size;
    return f;
  }
  // The one texture a cached text field draws in a frame.
  static const RecordingPainter::Call& onlyTexture(const RecordingPainter& p) {
    // A wrong count does not stop the test here; with no call at all, at(0) throws instead of
    // reading past the end. The result refers into p.calls, so the painter has to outlive it.
    EXPECT_EQ(p.calls.size(), 1u);
    EXPECT_EQ(p.calls.at(0).kind, RecordingPainter::Kind::Texture);
    return p.calls.at(0);
  }

  platform::testing::FixedTextEngine engine_;
  TextEngine* previous_;
};

TEST_F(TextFieldMetricsTest, AutoSizeAndAlignmentInTheBox) {
  auto field = std::make_shared<TextField>(300, 100, "club", format(24));
  field->setAutoSize(TextField::AutoSize::Both);
  EXPECT_DOUBLE_EQ(field->width(), field->textLayout()->textWidth() + 4);
  EXPECT_DOUBLE_EQ(field->height(), field->textLayout()->textHeight() + 4);

  // With auto size off the box is again the 300 by 100 given to the constructor. Right alignment
  // then ends the text one gutter short of 300, and centring puts its middle at 100 / 2 = 50.
  field->setAutoSize(TextField::AutoSize::None);
  field->setHAlign(TextAlign::Right);
  field->setVAlign(TextField::VerticalAlign::Center);
  const Rect text = field->textBounds();
  EXPECT_NEAR(text.right(), 300 - LayoutOptions::kGutter, 0.01);
  EXPECT_NEAR(text.y + text.height / 2, 50, 0.01);
  EXPECT_DOUBLE_EQ(field->width(), 300) << "alignment does not change the box";

  field->setWidth(120);  // the box, not the scale
  EXPECT_EQ(field->scaleX(), 1);
  EXPECT_NEAR(field->textBounds().right(), 120 - LayoutOptions::kGutter, 0.01);
}

TEST_F(TextFieldMetricsTest, ClassicFieldLines) {
  auto field = std::make_shared<ClassicTextField>();
  field->setMultiline(true);
  field->setText("one\r\ntwo\nthree");
  ASSERT_EQ(field->numLines(), 3);
  struct Line {
    int offset, length;
    const char* text;
  };
  // The "\r\n" counts as a single line break, so the first line has 4 characters, not 5, and the
  // others start at 4 and 8. The last line has no break and keeps its 5 letters.
  const Line lines[] = {{0, 4, "one\n"}, {4, 4, "two\n"}, {8, 5, "three"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(field->getLineOffset(i), lines[i].offset);
    EXPECT_EQ(field->getLineLength(i), lines[i].length);
    EXPECT_EQ(field->getLineText(i), lines[i].text);
    EXPECT_EQ(field->getLineIndexOfChar(lines[i].offset), i);
  }
  EXPECT_EQ(field->getLineOffset(3), -1);
  EXPECT_EQ(field->getLineText(-1), "");
  EXPECT_FALSE(field->getLineMetrics(3));
  // Character 5 is the "w" of the second line (offset 4 plus 1), so going from its box to the
  // middle point and back exercises both x and y.
  const auto box = field->getCharBoundaries(5);
  ASSERT_TRUE(box);
  EXPECT_EQ(field->getCharIndexAtPoint(box->x + box->width / 2, box->y + box->height / 2), 5);
}

TEST_F(TextFieldMetricsTest, ClassicAutoSizeKeepsItsAnchor) {
  struct Case {
    ClassicTextField::AutoSize mode;
    double anchor;  // 0 left edge, 0.5 centre, 1 right edge stays
  };
  for (const Case c : {Case{ClassicTextField::AutoSize::Left, 0}, Case{ClassicTextField::AutoSize::Center, 0.5},
                       Case{ClassicTextField::AutoSize::Right, 1}}) {
    auto field = std::make_shared<ClassicTextField>();
    field->setDefaultTextFormat(format(20));
    field->setX(100);
    field->setAutoSize(c.mode);
    field->setText("ab");
    // The point that must stay put, taken once the box already fits "ab". If the box grows by 100,
    // the anchor 0.5 asks x to drop by 50 and the anchor 1 by the whole 100.
    const double before = field->x() + field->width() * c.anchor;
    EXPECT_DOUBLE_EQ(field->width(), field->textWidth() + 4);
    EXPECT_DOUBLE_EQ(field->height(), field->textHeight() + 4);
    field->setText("a much longer text");
    EXPECT_NEAR(field->x() + field->width() * c.anchor, before, 1e-9) << int(c.mode);
    EXPECT_GT(field->width(), 100);
  }
}

TEST_F(TextFieldMetricsTest, ClassicFormatsOnRangesAndHtmlRoundTrip) {
  auto field = std::make_shared<ClassicTextField>();
  field->setDefaultTextFormat(format(20));
  field->setMultiline(true);
  field->setText("a\u3000b");
  // Both boxes are copied before the spacing changes the layout. The wide space is one character
  // at index 1, although it takes three bytes in the UTF-8 literal.
  const Rect plain = *field->getCharBoundaries(1);
  const Rect after = *field->getCharBoundaries(2);
  TextFormat spacing;
  spacing.letterSpacing = 30;
  field->setTextFormat(spacing, 1);  // one character
  // The spacing goes behind its character: box 1 gets 30 wider and character 2 starts 30 further
  // right.
  EXPECT_NEAR(field->getCharBoundaries(1)->width, plain.width + 30, 0.01);
  EXPECT_NEAR(field->getCharBoundaries(2)->x, after.x + 30, 0.01);
  EXPECT_EQ(field->getTextFormat(1).letterSpacing, 30);
  EXPECT_FALSE(field->getTextFormat().letterSpacing) << "the range does not agree";
  EXPECT_EQ(field->getTextFormat().size, 20);

  // The rich text field appends paragraphs to the HTML text it reads back.
  field->setHtmlText(field->htmlText() + "<p>next</p>");
  EXPECT_EQ(field->text(), "a\u3000b\nnext");
  EXPECT_EQ(field->getTextFormat(1).letterSpacing, 30);
  // Indexes 0 to 2 are the first paragraph and 3 is its line break, so 4 is the "n" that opens the
  // second line.
  EXPECT_EQ(field->getLineIndexOfChar(4), 1);

  // The copy gets neither the default format nor the multiline flag, so equal contents mean the
  // HTML text alone carries everything content() compares.
  auto copy = std::make_shared<ClassicTextField>();
  copy->setHtmlText(field->htmlText());
  EXPECT_EQ(copy->content(), field->content());

  // One character gives way to three, so the spaced character moves from index 1 to 1 + 2 = 3.
  field->replaceText(0, 1, "xyz");
  EXPECT_EQ(field->text(), "xyz\u3000b\nnext");
  EXPECT_EQ(field->getTextFormat(3).letterSpacing, 30) << "the placeholder moved with the text";
}

TEST_F(TextFieldMetricsTest, ClassicScrollingByLines) {
  auto field = std::make_shared<ClassicTextField>();
  field->setDefaultTextFormat(format(20));
  field->setMultiline(true);
  field->setText("l1\nl2\nl3\nl4\nl5\nl6\nl7\nl8\nl9\nl10");
  const double lineHeight = field->getLineMetrics(0)->height;
  // Room for three and a half lines. The half line does not count as visible, so the bottom line
  // is 3 and the last scroll position is 10 - 3 + 1 = 8; these positions count from 1, while line
  // indexes count from 0.
  field->setHeight(3.5 * lineHeight + 4);
  int scrolls = 0;
  const auto listening = field->addEventListener(Event::SCROLL, [&](Event&) { ++scrolls; });

  EXPECT_EQ(field->scrollV(), 1);
  EXPECT_EQ(field->bottomScrollV(), 3);
  EXPECT_EQ(field->maxScrollV(), 8);
  field->setScrollV(99);
  EXPECT_EQ(field->scrollV(), 8);
  EXPECT_EQ(field->bottomScrollV(), 10);
  EXPECT_EQ(scrolls, 1);
  // Setting the position it already has sends no second scroll event.
  field->setScrollV(8);
  EXPECT_EQ(scrolls, 1);
  // A tap at the top of the box finds the first line in view.
  EXPECT_EQ(field->getCharIndexAtPoint(3, 3), field->getLineOffset(7));

  RecordingPainter p;
  field->render(p, {});
  // The picture is as high as the box, rounded up to whole pixels, and not as high as all ten
  // lines.
  EXPECT_EQ(onlyTexture(p).texture->bitmap().height, int(std::ceil(field->height())));
}

TEST_F(TextFieldMetricsTest, AShortTextInAHugeBoxIsDrawnAtFullScaleFromAPictureOfItsOwnSize) {
  auto field = std::make_shared<TextField>(10000, 6000, "板块", format(30));
  RecordingPainter p;
  RenderState twice;
  twice.matrix.a = twice.matrix.d = 2;  // a screen of two device pixels per point
  // At two pixels per point the whole box would need 20000 by 12000 pixels, so the picture has to
  // cover the text only.
  field->render(p, twice);
  const Texture& picture = *onlyTexture(p).texture;
  EXPECT_DOUBLE_EQ(picture.scale(), 2) << "not scaled down to fit the size limit";
  const Rect text = field->textBounds();
  EXPECT_GE(picture.width(), text.right());
  EXPECT_LE(picture.width(), text.right() + LayoutOptions::kGutter + 2);
  EXPECT_GE(picture.height(), text.bottom());
  EXPECT_LE(picture.height(), 100);

  // A box within the limit keeps its whole picture.
  auto small = std::make_shared<TextField>(300, 100, "板块", format(30));
  RecordingPainter q;
  small->render(q, twice);
  EXPECT_DOUBLE_EQ(onlyTexture(q).texture->width(), 300);
  EXPECT_DOUBLE_EQ(onlyTexture(q).texture->height(), 100);
}

TEST_F(TextFieldMetricsTest, ATextOutsideTheClipMakesNoPicture) {
  auto field = std::make_shared<TextField>(300, 40, "爱车 :Kavlo S7", format(20));
  auto classic = std::make_shared<ClassicTextField>();
  classic->setText("先说结论");
  RenderState state;
  state.clip = {0, 0, 640, 1136};
  // The field is 40 high: at -200 it ends at -160, above the clip, and at 2000 it starts below the
  // clip's bottom edge of 1136.
  for (double y : {-200.0, 2000.0}) {
    SCOPED_TRACE(y);
    state.matrix.ty = y;  // above or below the screen
    RecordingPainter p;
    field->render(p, state);
    classic->render(p, state);
    EXPECT_TRUE(p.calls.empty());
  }
  // Back in view, both are drawn.
  state.matrix.ty = 500;
  RecordingPainter p;
  field->render(p, state);
  classic->render(p, state);
  EXPECT_EQ(p.calls.size(), 2u);
}

}  // namespace
}  // namespace platform::display
