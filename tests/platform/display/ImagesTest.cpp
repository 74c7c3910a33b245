/*
 * Renders image-like display objects and quads into a RecordingPainter and compares the recorded
 * rectangles with hand-computed ones. Targets say where each piece lands in the object's own
 * space, sources say which part of the texture it shows, and both are compared in painting order,
 * so a changed order of pieces fails as well as a changed size. The parameterised suites run one
 * body over a table of sizes, including ones too small for the fixed parts. The last test paints a
 * whole Stage and then asks whether a setter call made it need another frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RecordingPainter.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/RepeatedImageStrip.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TiledImage.h"

namespace platform::display {
namespace {

using testing::RecordingPainter;

// Uses a new painter for each call, so the result holds just the rectangles of this one render,
// even when a test draws the same object several times.
std::vector<Rect> draw(DisplayObject& o) {
  RecordingPainter painter;
  o.render(painter, RenderState{});
  return painter.targets();
}

// The cells of a grid given by its column and row edges, row by row, leaving out empty cells.
std::vector<Rect> cells(const std::vector<double>& xs, const std::vector<double>& ys) {
  std::vector<Rect> out;
  for (std::size_t r = 0; r + 1 < ys.size(); ++r)
    for (std::size_t c = 0; c + 1 < xs.size(); ++c) {
      const Rect cell{xs[c], ys[r], xs[c + 1] - xs[c], ys[r + 1] - ys[r]};
      // A repeated edge makes a zero-sized cell, which the objects are expected not to paint. The
      // edges {0, 20, 20, 50} thus give two columns, 20 and 30 wide, not three.
      if (!cell.isEmpty()) out.push_back(cell);
    }
  return out;
}

struct NineCase {
  double width, height;
  std::vector<double> xs, ys;  // the expected target edges
};

class Scale9Test : public ::testing::TestWithParam<NineCase> {};

// A 100 x 60 picture whose centre is (20, 10, 50, 30): edges left 20, right 30, top 10, bottom 20.
TEST_P(Scale9Test, CornersKeepTheirSizeAndTheRestStretches) {
  const auto& c = GetParam();
  auto texture = Texture::solid(100, 60, rgb(0x336699));
  Scale9Image image(texture, {20, 10, 50, 30});
  image.setSize(c.width, c.height);
  RecordingPainter painter;
  image.render(painter, RenderState{});
  EXPECT_EQ(painter.targets(), cells(c.xs, c.ys));
  // Each drawn piece shows the matching slice of the picture.
  const std::vector<double> sx{0, 20, 70, 100}, sy{0, 10, 40, 60};
  // Skips the same cells that cells() leaves out, so that sources and targets stay paired. The
  // slices come from the picture's edges alone: even when a corner is drawn at half its size, it
  // still shows its full slice.
  std::vector<Rect> expectedSources;
  for (int r = 0; r < 3; ++r)
    for (int col = 0; col < 3; ++col)
      if (c.xs[col + 1] > c.xs[col] && c.ys[r + 1] > c.ys[r])
        expectedSources.push_back({sx[col], sy[r], sx[col + 1] - sx[col], sy[r + 1] - sy[r]});
  EXPECT_EQ(painter.sources(), expectedSources);
}

// The fixed edges take 20 + 30 = 50 across and 10 + 20 = 30 down, and the centre gets the rest:
// 200.5 - 50 = 150.5, so the right column starts at 170.5. At 50 x 30 the centre is empty and just
// the four corners remain. At 25 x 15 there is half the room the corners need, so 20 and 30 become
// 10 and 15, and 10 and 20 become 5 and 10. At 0 x 0 nothing is painted.
INSTANTIATE_TEST_SUITE_P(Sizes, Scale9Test,
                         ::testing::Values(NineCase{100, 60, {0, 20, 70, 100}, {0, 10, 40, 60}},
                                           NineCase{200.5, 80.25, {0, 20, 170.5, 200.5}, {0, 10, 60.25, 80.25}},
                                           NineCase{50, 30, {0, 20, 20, 50}, {0, 10, 10, 30}},
                                           // smaller than the corners: they shrink in proportion
                                           NineCase{25, 15, {0, 10, 10, 25}, {0, 5, 5, 15}},
                                           NineCase{0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}}));

TEST(Scale9ImageTest, SizeIsSetNotScaledAndAnEmptyCentreKeepsTheEdges) {
  Scale9Image image(Texture::solid(60, 60, rgb(0)), {10, 10, 40, 40});
  image.setWidth(300);
  image.setHeight(-4);  // never negative
  // The scale stays 1 because the new width goes into the layout of the slices. A plain Image
  // behaves differently: there, setting the width changes scaleX.
  EXPECT_EQ(image.scaleX(), 1);
  EXPECT_EQ(image.width(), 300);
  EXPECT_EQ(image.height(), 0);
  // With a height of 0 every cell is empty, whatever the width, so no piece may reach the painter.
  EXPECT_TRUE(draw(image).empty());
  // A grid reaching past the picture is kept inside it.
  Scale9Image wide(Texture::solid(60, 60, rgb(0)), {10, 10, 100, 40});
  wide.setSize(120, 60);
  // The centre starts at 10 and is cut from 100 to 50 wide, which leaves a right edge of 0. The
  // columns are then 10 and 120 - 10 = 110, with no third one. The rows are unaffected by the cut:
  // 10, 40 and 10.
  EXPECT_EQ(draw(wide), cells({0, 10, 120, 120}, {0, 10, 50, 60}));
}

struct ThreeCase {
  Direction direction;
  double width, height;
  std::vector<Rect> targets;
  std::vector<Rect> sources;
};

class Scale3Test : public ::testing::TestWithParam<ThreeCase> {};

TEST_P(Scale3Test, OnlyTheMiddleStretchesAlongAndTheEndsKeepTheirShape) {
  const auto& c = GetParam();
  const bool h = c.direction == Direction::Horizontal;
  // 60 x 20 along x (or 20 x 60 along y): ends of 15, a middle of 30.
  auto texture = h ? Texture::solid(60, 20, rgb(0)) : Texture::solid(20, 60, rgb(0));
  // Only the first end and the middle are given, and the second end is what remains of the
  // texture: 60 - 15 - 30 = 15.
  Scale3Image image({texture, 15, 30, c.direction});
  image.setSize(c.width, c.height);
  RecordingPainter painter;
  image.render(painter, RenderState{});
  EXPECT_EQ(painter.targets(), c.targets);
  EXPECT_EQ(painter.sources(), c.sources);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, Scale3Test,
    ::testing::Values(
        ThreeCase{Direction::Horizontal, 200, 40, {{0, 0, 30, 40}, {30, 0, 140, 40}, {170, 0, 30, 40}},
                  {{0, 0, 15, 20}, {15, 0, 30, 20}, {45, 0, 15, 20}}},
        ThreeCase{Direction::Horizontal, 100.5, 20, {{0, 0, 15, 20}, {15, 0, 70.5, 20}, {85.5, 0, 15, 20}},
                  {{0, 0, 15, 20}, {15, 0, 30, 20}, {45, 0, 15, 20}}},
        // shorter than its ends: they shrink, the middle vanishes
        ThreeCase{Direction::Horizontal, 20, 20, {{0, 0, 10, 20}, {10, 0, 10, 20}}, {{0, 0, 15, 20}, {45, 0, 15, 20}}},
        ThreeCase{Direction::Vertical, 10, 100, {{0, 0, 10, 7.5}, {0, 7.5, 10, 85}, {0, 92.5, 10, 7.5}},
                  {{0, 0, 20, 15}, {0, 15, 20, 30}, {0, 45, 20, 15}}}));

TEST(ImageTest, ATrimmedTextureKeepsItsPlaceInsideItsFrame) {
  auto sheet = Texture::solid(100, 100, rgb(0xFF0000));
  // A 30 x 20 region that was cut out of a 40 x 30 picture at (5, 4).
  auto trimmed = Texture::fromTexture(sheet, {50, 50, 30, 20}, Rect{-5, -4, 40, 30});
  Image image(trimmed);
  EXPECT_EQ(image.width(), 40);
  EXPECT_EQ(image.height(), 30);
  RecordingPainter painter;
  image.render(painter, RenderState{});
  // Stops the test here if nothing was painted, since the lines below index the first call.
  ASSERT_EQ(painter.calls.size(), 1u);
  EXPECT_EQ(painter.calls[0].target, (Rect{5, 4, 30, 20}));
  // The source is counted from the region's own corner, not from its place at (50, 50) in the
  // sheet.
  EXPECT_EQ(painter.calls[0].source, (Rect{0, 0, 30, 20}));
  EXPECT_TRUE(painter.calls[0].smoothing);

  // Stretched over twice the frame, the trimmed part stretches with it.
  image.setWidth(80);
  EXPECT_EQ(image.scaleX(), 2);
  image.setSmoothing(false);
  // Drops the first render, so that index 0 is the call made after the changes.
  painter.calls.clear();
  image.render(painter, RenderState{});
  EXPECT_EQ(painter.calls[0].target, (Rect{5, 4, 30, 20}));  // in local space; the scale is in the state
  EXPECT_FALSE(painter.calls[0].smoothing);
}

// A new texture is stretched over the old size, here 10 x 10 over 40 x 30, until readjustSize()
// takes the size from the texture. Without a texture the image paints nothing.
TEST(ImageTest, ASwappedTextureKeepsTheSizeUntilReadjusted) {
  Image image(Texture::solid(40, 30, rgb(0)));
  auto small = Texture::solid(10, 10, rgb(0xFFFFFF));
  image.setTexture(small);
  EXPECT_EQ(image.texture(), small);
  EXPECT_EQ(image.width(), 40);
  EXPECT_EQ(draw(image), (std::vector<Rect>{{0, 0, 40, 30}}));
  image.readjustSize();
  EXPECT_EQ(image.width(), 10);
  EXPECT_EQ(image.height(), 10);
  image.setTexture(nullptr);
  EXPECT_TRUE(draw(image).empty());
}

TEST(TiledImageTest, CopiesRepeatFromTheCornerAndTheLastOnesAreCut) {
  TiledImage tiles(Texture::solid(10, 8, rgb(0)));
  EXPECT_EQ(tiles.width(), 10);
  tiles.setSize(25, 12);
  RecordingPainter painter;
  tiles.render(painter, RenderState{});
  EXPECT_EQ(painter.targets(), cells({0, 10, 20, 25}, {0, 8, 12}));
  // The last tile has 25 - 20 = 5 by 12 - 8 = 4 left. Its source is cut to the same size, so the
  // picture is cropped and not squeezed.
  EXPECT_EQ(painter.sources().back(), (Rect{0, 0, 5, 4}));
  tiles.setTileScale(2);
  // Tiles are now 20 x 16, so the second column is cut to 5 and the single row to 12.
  EXPECT_EQ(draw(tiles), cells({0, 20, 25}, {0, 12}));
}

TEST(RepeatedImageStripTest, CopiesEveryStepAndTheLastIsCutAtTheEnd) {
  auto star = Texture::solid(20, 10, rgb(0xFFCC00));
  // The 24 is the distance between the starts of two copies, not the gap between them: copies 20
  // wide start at 0, 24 and 48, and the last has 60 - 48 = 12 left.
  RepeatedImageStrip row(star, Direction::Horizontal, 60, 24);
  EXPECT_EQ(row.width(), 60);
  EXPECT_EQ(row.height(), 10);
  RecordingPainter painter;
  row.render(painter, RenderState{});
  EXPECT_EQ(painter.targets(), (std::vector<Rect>{{0, 0, 20, 10}, {24, 0, 20, 10}, {48, 0, 12, 10}}));
  EXPECT_EQ(painter.sources().back(), (Rect{0, 0, 12, 10}));

  RepeatedImageStrip column(star, Direction::Vertical, 25);  // a copy every texture height
  EXPECT_EQ(column.width(), 20);
  column.setWidth(40);  // across: the copies stretch
  // Only the width is stretched, from 20 to 40. Along the strip the copies keep their height of
  // 10, and the last is cut to 25 - 20 = 5.
  EXPECT_EQ(draw(column), (std::vector<Rect>{{0, 0, 40, 10}, {0, 10, 40, 10}, {0, 20, 40, 5}}));
}

TEST(QuadTest, FillsItsSizeWithItsColour) {
  Quad quad(30, 20, 0x80FF0000);
  RecordingPainter painter;
  quad.render(painter, RenderState{});
  ASSERT_EQ(painter.calls.size(), 1u);
  EXPECT_EQ(painter.calls[0].kind, RecordingPainter::Kind::Fill);
  EXPECT_EQ(painter.calls[0].target, (Rect{0, 0, 30, 20}));
  // The colour must reach the painter with its top byte intact.
  EXPECT_EQ(painter.calls[0].color, 0x80FF0000u);
}

// One named setter call. It receives all three objects, whichever it uses, so that a single table
// can hold changes to different types; the name is printed when a case fails.
struct Change {
  const char* what;
  std::function<void(Quad&, Image&, Scale9Image&)> apply;
};

// After a paint, a change marks the stage for the next frame; setting a value
// it already has does not.
TEST(RedrawTest, OnlyARealChangeAsksForAFrame) {
  const std::vector<Change> changes{
      {"quad colour", [](Quad& q, Image&, Scale9Image&) { q.setColor(rgb(0x00FF00)); }},
      {"quad size", [](Quad& q, Image&, Scale9Image&) { q.setWidth(11); }},
      {"image texture", [](Quad&, Image& i, Scale9Image&) { i.setTexture(Texture::solid(2, 2, 0)); }},
      {"image smoothing", [](Quad&, Image& i, Scale9Image&) { i.setSmoothing(false); }},
      {"slice size", [](Quad&, Image&, Scale9Image& s) { s.setHeight(99); }},
      {"alpha", [](Quad& q, Image&, Scale9Image&) { q.setAlpha(0.5); }},
  };
  // These values must match what run() builds below, a 10 x 10 quad in the same colour, and the
  // image's initial smoothing. If one side is altered alone, the case turns into a real change and
  // fails.
  const std::vector<Change> sameValues{
      {"same colour", [](Quad& q, Image&, Scale9Image&) { q.setColor(rgb(0xFF0000)); }},
      {"same size", [](Quad& q, Image&, Scale9Image&) { q.setWidth(10); }},
      {"same texture", [](Quad&, Image& i, Scale9Image&) { i.setTexture(i.texture()); }},
      {"same smoothing", [](Quad&, Image& i, Scale9Image&) { i.setSmoothing(true); }},
  };
  // Builds a new stage for each case, so no change carries over into the next. The paint comes
  // before the change and must leave the stage unmarked; otherwise the result could stem from
  // building the scene and not from the setter.
  auto run = [](const Change& c) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto quad = stage->addChild(std::make_shared<Quad>(10, 10, rgb(0xFF0000)));
    auto image = stage->addChild(std::make_shared<Image>(Texture::solid(4, 4, 0)));
    auto slices = stage->addChild(std::make_shared<Scale9Image>(Texture::solid(4, 4, 0), Rect{1, 1, 2, 2}));
    RecordingPainter painter;
    stage->paint(painter, RenderState{Matrix{}, 1, {0, 0, 100, 100}});
    EXPECT_FALSE(stage->needsRedraw());
    c.apply(*quad, *image, *slices);
    return stage->needsRedraw();
  };
  for (const auto& c : changes) EXPECT_TRUE(run(c)) << c.what;
  for (const auto& c : sameValues) EXPECT_FALSE(run(c)) << c.what;
}

}  // namespace
}  // namespace platform::display
