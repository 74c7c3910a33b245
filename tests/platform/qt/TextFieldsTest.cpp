#include <gtest/gtest.h>

#include <cmath>

#include "platform/display/RecordingPainter.h"
#include "platform/display/TextField.h"
#include "platform/display/classic/BitmapData.h"
#include "platform/display/classic/ClassicTextField.h"
#include "platform/display/classic/Shape.h"
#include "platform/qt/QtRasterizer.h"
#include "platform/qt/QtTextEngine.h"

namespace platform::display {
namespace {

using testing::RecordingPainter;

constexpr const char* kFamily = "WenQuanYi Micro Hei";

// Passes layouts through to the Qt engine and counts what it is asked to do.
class CountingEngine : public TextEngine {
 public:
  explicit CountingEngine(TextEngine& inner) : inner_(inner) {}
  std::shared_ptr<const TextLayout> layout(const StyledText& text, const LayoutOptions& options) override;

  int layouts = 0;
  int renders = 0;

 private:
  TextEngine& inner_;
};

class CountingLayout : public TextLayout {
 public:
  CountingLayout(std::shared_ptr<const TextLayout> inner, CountingEngine& engine)
      : inner_(std::move(inner)), engine_(engine) {}
  const std::u16string& text() const override { return inner_->text(); }
  double width() const override { return inner_->width(); }
  double textWidth() const override { return inner_->textWidth(); }
  double textHeight() const override { return inner_->textHeight(); }
  int numLines() const override { return inner_->numLines(); }
  const LineMetrics* lineMetrics(int line) const override { return inner_->lineMetrics(line); }
  std::optional<Rect> charBounds(int index) const override { return inner_->charBounds(index); }
  int lineOfChar(int index) const override { return inner_->lineOfChar(index); }
  int charAtPoint(double x, double y) const override { return inner_->charAtPoint(x, y); }
  void render(Bitmap& target, double scale, Point origin) const override {
    ++engine_.renders;
    inner_->render(target, scale, origin);
  }

 private:
  std::shared_ptr<const TextLayout> inner_;
  CountingEngine& engine_;
};

std::shared_ptr<const TextLayout> CountingEngine::layout(const StyledText& text, const LayoutOptions& options) {
  ++layouts;
  return std::make_shared<CountingLayout>(inner_.layout(text, options), *this);
}

class TextFieldsTest : public ::testing::Test {
 protected:
  TextFieldsTest() : qt_(qt::QtTextEngine::install()), counting_(qt_) {
    qt_.setDefaultFamily(kFamily);
    TextEngine::setInstance(&counting_);
  }
  ~TextFieldsTest() override { TextEngine::setInstance(&qt_); }

  static TextFormat format(double size) {
    TextFormat f;
    f.size = size;
    return f;
  }
  // The one texture a cached text field draws in a frame.
  static const RecordingPainter::Call& onlyTexture(const RecordingPainter& p) {
    EXPECT_EQ(p.calls.size(), 1u);
    EXPECT_EQ(p.calls.at(0).kind, RecordingPainter::Kind::Texture);
    return p.calls.at(0);
  }
  static int inkedPixels(const Bitmap& b) {
    int n = 0;
    for (auto p : b.pixels) n += (p >> 24) != 0;
    return n;
  }

  qt::QtTextEngine& qt_;
  CountingEngine counting_;
};

TEST_F(TextFieldsTest, TheTextureIsKeptAcrossFramesAndRebuiltWhenTheTextOrScaleChanges) {
  auto field = std::make_shared<TextField>(200, 50, "hello", format(24));
  const RenderState at1{Matrix::translation(10.3, 20), 1, {0, 0, 1000, 1000}};
  const Texture* first = nullptr;
  for (int frame = 0; frame < 3; ++frame) {
    RecordingPainter p;
    field->render(p, at1);
    const auto& call = onlyTexture(p);
    if (!first) first = call.texture;
    EXPECT_EQ(call.texture, first);
    EXPECT_EQ(call.state.matrix.tx, 10) << "drawn on whole pixels";
  }
  EXPECT_EQ(counting_.layouts, 1);
  EXPECT_EQ(counting_.renders, 1);

  field->setX(40);  // moving costs nothing
  field->setText("hello");
  RecordingPainter p;
  field->render(p, at1);
  EXPECT_EQ(counting_.renders, 1);

  field->setText("goodbye");
  field->render(p, at1);
  field->render(p, at1);
  EXPECT_EQ(counting_.layouts, 2);
  EXPECT_EQ(counting_.renders, 2);

  // Under a stage scaled by 2 the text is drawn at twice the pixels, so it stays sharp.
  RecordingPainter scaled;
  field->render(scaled, {Matrix::scaling(2, 2), 1, {0, 0, 1000, 1000}});
  EXPECT_EQ(counting_.renders, 3);
  EXPECT_EQ(counting_.layouts, 2) << "the layout does not depend on the scale";
  const Texture& t = *onlyTexture(scaled).texture;
  EXPECT_EQ(t.bitmap().width, 400);
  EXPECT_EQ(t.bitmap().height, 100);
  EXPECT_DOUBLE_EQ(t.scale(), 2);
  EXPECT_GT(inkedPixels(t.bitmap()), 50);
}

TEST_F(TextFieldsTest, TheSameHtmlLandsOnTheSamePixelsInBothFields) {
  const std::string html =
      "<b>Club</b> news <font color=\"#0066AF\">today</font> for every member of the club<br>第二行 汉字 "
      "<i>end</i>";
  TextFormat f = format(26);
  f.color = 0x222222;

  auto gpu = std::make_shared<TextField>(300, 160, html, f);
  gpu->setIsHTML(true);
  gpu->setWordWrap(true);
  auto classic = std::make_shared<ClassicTextField>();
  classic->setDefaultTextFormat(f);
  classic->setMultiline(true);
  classic->setWordWrap(true);
  classic->setWidth(300);
  classic->setHeight(160);
  classic->setHtmlText(html);

  const RenderState state{Matrix::scaling(1.5, 1.5), 1, {0, 0, 1000, 1000}};
  RecordingPainter a, b;
  gpu->render(a, state);
  classic->render(b, state);
  const Bitmap& pa = onlyTexture(a).texture->bitmap();
  const Bitmap& pb = onlyTexture(b).texture->bitmap();
  ASSERT_EQ(pa.width, pb.width);
  ASSERT_EQ(pa.height, pb.height);
  EXPECT_GT(inkedPixels(pa), 500);
  EXPECT_TRUE(pa.pixels == pb.pixels);
  EXPECT_GT(classic->numLines(), 2);
  EXPECT_EQ(gpu->visibleText(), classic->text());
}

TEST_F(TextFieldsTest, AutoSizeAndAlignmentInTheBox) {
  auto field = std::make_shared<TextField>(300, 100, "club", format(24));
  field->setAutoSize(TextField::AutoSize::Both);
  EXPECT_DOUBLE_EQ(field->width(), field->textLayout()->textWidth() + 4);
  EXPECT_DOUBLE_EQ(field->height(), field->textLayout()->textHeight() + 4);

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

TEST_F(TextFieldsTest, ClassicFieldLines) {
  auto field = std::make_shared<ClassicTextField>();
  field->setMultiline(true);
  field->setText("one\r\ntwo\nthree");
  ASSERT_EQ(field->numLines(), 3);
  struct Line {
    int offset, length;
    const char* text;
  };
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
  const auto box = field->getCharBoundaries(5);
  ASSERT_TRUE(box);
  EXPECT_EQ(field->getCharIndexAtPoint(box->x + box->width / 2, box->y + box->height / 2), 5);
}

TEST_F(TextFieldsTest, ClassicAutoSizeKeepsItsAnchor) {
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
    const double before = field->x() + field->width() * c.anchor;
    EXPECT_DOUBLE_EQ(field->width(), field->textWidth() + 4);
    EXPECT_DOUBLE_EQ(field->height(), field->textHeight() + 4);
    field->setText("a much longer text");
    EXPECT_NEAR(field->x() + field->width() * c.anchor, before, 1e-9) << int(c.mode);
    EXPECT_GT(field->width(), 100);
  }
}

TEST_F(TextFieldsTest, ClassicFormatsOnRangesAndHtmlRoundTrip) {
  auto field = std::make_shared<ClassicTextField>();
  field->setDefaultTextFormat(format(20));
  field->setMultiline(true);
  field->setText("a\u3000b");
  const Rect plain = *field->getCharBoundaries(1);
  const Rect after = *field->getCharBoundaries(2);
  TextFormat spacing;
  spacing.letterSpacing = 30;
  field->setTextFormat(spacing, 1);  // one character
  EXPECT_NEAR(field->getCharBoundaries(1)->width, plain.width + 30, 0.01);
  EXPECT_NEAR(field->getCharBoundaries(2)->x, after.x + 30, 0.01);
  EXPECT_EQ(field->getTextFormat(1).letterSpacing, 30);
  EXPECT_FALSE(field->getTextFormat().letterSpacing) << "the range does not agree";
  EXPECT_EQ(field->getTextFormat().size, 20);

  // The rich text field appends paragraphs to the HTML text it reads back.
  field->setHtmlText(field->htmlText() + "<p>next</p>");
  EXPECT_EQ(field->text(), "a\u3000b\nnext");
  EXPECT_EQ(field->getTextFormat(1).letterSpacing, 30);
  EXPECT_EQ(field->getLineIndexOfChar(4), 1);

  auto copy = std::make_shared<ClassicTextField>();
  copy->setHtmlText(field->htmlText());
  EXPECT_EQ(copy->content(), field->content());

  field->replaceText(0, 1, "xyz");
  EXPECT_EQ(field->text(), "xyz\u3000b\nnext");
  EXPECT_EQ(field->getTextFormat(3).letterSpacing, 30) << "the placeholder moved with the text";
}

TEST_F(TextFieldsTest, ClassicScrollingByLines) {
  auto field = std::make_shared<ClassicTextField>();
  field->setDefaultTextFormat(format(20));
  field->setMultiline(true);
  field->setText("l1\nl2\nl3\nl4\nl5\nl6\nl7\nl8\nl9\nl10");
  const double lineHeight = field->getLineMetrics(0)->height;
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
  field->setScrollV(8);
  EXPECT_EQ(scrolls, 1);
  // A tap at the top of the box finds the first line in view.
  EXPECT_EQ(field->getCharIndexAtPoint(3, 3), field->getLineOffset(7));

  RecordingPainter p;
  field->render(p, {});
  EXPECT_EQ(onlyTexture(p).texture->bitmap().height, int(std::ceil(field->height())));
}

TEST_F(TextFieldsTest, BitmapDataDrawsObjectsPicturesAndRoundedRectangles) {
  qt::QtRasterizer rasterizer;
  Rasterizer* previous = Rasterizer::instance();
  Rasterizer::setInstance(&rasterizer);

  BitmapData b(40, 40, true, 0);
  auto square = std::make_shared<Shape>();
  square->graphics().beginFill(0xFF0000);
  square->graphics().drawRect(0, 0, 5, 5);
  square->setX(100);  // the object's own place does not count: the matrix places it
  b.draw(*square, Matrix::translation(10, 10));
  EXPECT_EQ(b.getPixel32(12, 12), 0xFFFF0000u);
  EXPECT_EQ(b.getPixel32(2, 2), 0u);

  BitmapData picture(2, 2, true, 0xFF0000FF);
  b.draw(picture, Matrix::scaling(4, 4).then(Matrix::translation(20, 0)), true);
  EXPECT_EQ(b.getPixel32(23, 3), 0xFF0000FFu);
  EXPECT_EQ(b.getPixel32(28, 3), 0u);

  b.fillRoundedRect({0, 20, 20, 20}, 8, 0xFF00FF00);
  EXPECT_EQ(b.getPixel32(10, 30), 0xFF00FF00u);
  EXPECT_EQ(b.getPixel32(0, 20), 0u) << "the corner is cut";

  // Text drawn into a bitmap, as the emoticon layout makes its pictures.
  BitmapData text(100, 40, true, 0x00FFFFFF);
  auto field = std::make_shared<ClassicTextField>();
  field->setText("Hi");
  text.draw(*field);
  int inked = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 100; ++x) inked += (text.getPixel32(x, y) >> 24) != 0;
  EXPECT_GT(inked, 10);
  Rasterizer::setInstance(previous);
}

}  // namespace
}  // namespace platform::display
