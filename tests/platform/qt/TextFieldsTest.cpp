/*
 * Checks text and bitmap drawing with the real Qt engine, looking at pixels and at how much work
 * is done. A counting wrapper stands between the text fields and the engine: fields ask it for a
 * layout, and the layout it returns counts each time it is rendered. The fixture makes that
 * wrapper the global engine for one test and puts the Qt engine back afterwards. Painters record
 * calls instead of drawing, so a test can look at the texture a field hands over.
 */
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

  int layouts = 0;
  int renders = 0;

 protected:
  std::shared_ptr<const TextLayout> layoutText(const StyledText& text, const LayoutOptions& options) override;

 private:
  TextEngine& inner_;
};

// Answers every question from the wrapped layout and counts renders on the way. It refers back to
// the counting engine, so a layout must not be rendered after that engine is gone.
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
    // The method is const, but the counter lies in the engine behind a reference, so it can still
    // be changed.
    ++engine_.renders;
    inner_->render(target, scale, origin);
  }

 private:
  std::shared_ptr<const TextLayout> inner_;
  CountingEngine& engine_;
};

// Defined after CountingLayout because it creates one. It goes through the public layout() of the
// inner engine, as the protected layoutText cannot be called on another TextEngine object.
std::shared_ptr<const TextLayout> CountingEngine::layoutText(const StyledText& text, const LayoutOptions& options) {
  ++layouts;
  return std::make_shared<CountingLayout>(inner_.layout(text, options), *this);
}

class TextFieldsTest : public ::testing::Test {
 protected:
  TextFieldsTest() : qt_(qt::QtTextEngine::install()), counting_(qt_) {
    qt_.setDefaultFamily(kFamily);
    // Set after the wrapper is built, so fields made in a test reach Qt through the counters.
    TextEngine::setInstance(&counting_);
  }
  // The wrapper dies with the fixture, so the global engine must stop pointing at it first.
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
    // The top byte is alpha, so a faint pixel at the edge of a letter counts as much as a solid
    // one.
    for (auto p : b.pixels) n += (p >> 24) != 0;
    return n;
  }

  qt::QtTextEngine& qt_;
  CountingEngine counting_;
};

TEST_F(TextFieldsTest, TheTextureIsKeptAcrossFramesAndRebuiltWhenTheTextOrScaleChanges) {
  auto field = std::make_shared<TextField>(200, 50, "hello", format(24));
  // The x of 10.3 is not a whole pixel. The field is expected to draw at 10, which keeps the
  // letters sharp.
  const RenderState at1{Matrix::translation(10.3, 20), 1, {0, 0, 1000, 1000}};
  const Texture* first = nullptr;
  for (int frame = 0; frame < 3; ++frame) {
    // A new painter for each frame, since onlyTexture expects exactly one call.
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
  // Setting the text it already has must not discard the texture, so the count of renders stays at
  // 1.
  field->setText("hello");
  RecordingPainter p;
  field->render(p, at1);
  EXPECT_EQ(counting_.renders, 1);

  field->setText("goodbye");
  field->render(p, at1);
  // The second draw of the new text has to reuse the first one's texture, so both counters go up
  // by one and not by two.
  field->render(p, at1);
  EXPECT_EQ(counting_.layouts, 2);
  EXPECT_EQ(counting_.renders, 2);

  // Under a stage scaled by 2 the text is drawn at twice the pixels, so it stays sharp.
  RecordingPainter scaled;
  field->render(scaled, {Matrix::scaling(2, 2), 1, {0, 0, 1000, 1000}});
  EXPECT_EQ(counting_.renders, 3);
  EXPECT_EQ(counting_.layouts, 2) << "the layout does not depend on the scale";
  const Texture& t = *onlyTexture(scaled).texture;
  // The field is 200 x 50 points, so at scale 2 its bitmap is 400 x 100 pixels.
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

  // A scale that is not whole makes differences in rounding between the two fields show up.
  const RenderState state{Matrix::scaling(1.5, 1.5), 1, {0, 0, 1000, 1000}};
  RecordingPainter a, b;
  gpu->render(a, state);
  classic->render(b, state);
  const Bitmap& pa = onlyTexture(a).texture->bitmap();
  const Bitmap& pb = onlyTexture(b).texture->bitmap();
  // Equal sizes come first, because the pixel lists can be compared in a useful way just when both
  // bitmaps have the same shape.
  ASSERT_EQ(pa.width, pb.width);
  ASSERT_EQ(pa.height, pb.height);
  // Two empty bitmaps would be equal as well, so this makes sure there is text in them.
  EXPECT_GT(inkedPixels(pa), 500);
  EXPECT_TRUE(pa.pixels == pb.pixels);
  // The <br> alone gives two lines, so more than two proves that the text was wrapped too.
  EXPECT_GT(classic->numLines(), 2);
  // Both give the text without its tags, and the line break has to come out the same in each.
  EXPECT_EQ(gpu->visibleText(), classic->text());
}

TEST_F(TextFieldsTest, BitmapDataDrawsObjectsPicturesAndRoundedRectangles) {
  qt::QtRasterizer rasterizer;
  // The rasterizer is global and this one is local to the test, so the previous one is remembered
  // and put back at the end. The checks between are all EXPECT, which carry on after a failure and
  // so reach that last step.
  Rasterizer* previous = Rasterizer::instance();
  Rasterizer::setInstance(&rasterizer);

  BitmapData b(40, 40, true, 0);
  auto square = std::make_shared<Shape>();
  square->graphics().beginFill(0xFF0000);
  square->graphics().drawRect(0, 0, 5, 5);
  square->setX(100);  // the object's own place does not count: the matrix places it
  b.draw(*square, Matrix::translation(10, 10));
  // The matrix puts the 5 x 5 square on pixels 10 to 14 in both directions. Had its x of 100
  // counted, it would lie outside the 40 pixels of the bitmap.
  EXPECT_EQ(b.getPixel32(12, 12), 0xFFFF0000u);
  EXPECT_EQ(b.getPixel32(2, 2), 0u);

  BitmapData picture(2, 2, true, 0xFF0000FF);
  // Scaling comes first and the shift second, so the 2 x 2 picture covers x 20 to 27. The other
  // order would scale the shift as well and move it to 80.
  b.draw(picture, Matrix::scaling(4, 4).then(Matrix::translation(20, 0)), true);
  EXPECT_EQ(b.getPixel32(23, 3), 0xFF0000FFu);
  // The first pixel to the right of the picture, still transparent.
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
