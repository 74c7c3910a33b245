/*
 * Tests the classic drawing objects, Shape, MovieClip and BitmapData, and the overlay that shows
 * frame statistics. Drawing is checked through a RecordingPainter, which keeps the calls it gets
 * instead of painting, and bitmaps are checked pixel by pixel. Time comes from explicit advances
 * of a clip or a Scheduler, so frames and refreshes fall at known moments.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/display/Display.h"
#include "platform/display/FrameStatsOverlay.h"
#include "platform/display/RecordingPainter.h"
#include "platform/display/classic/BitmapData.h"
#include "platform/display/classic/MovieClip.h"
#include "platform/display/classic/Shape.h"
#include "platform/runtime/Scheduler.h"

namespace platform::display {
namespace {

using testing::RecordingPainter;

// Each rectangle takes the fill and line style in force when it is drawn. The first has only a
// fill, the second both and the third only a line, which makes four calls: fill, rounded fill,
// stroke, stroke.
TEST(Shape, DrawsFillsAndOutlinesAndIsHitWhereFilled) {
  auto shape = std::make_shared<Shape>();
  Graphics& g = shape->graphics();
  g.beginFill(0xFF0000, 0.5);
  g.drawRect(0, 0, 10, 10);
  g.lineStyle(2, 0x00FF00);
  g.drawRoundRect(20, 0, 10, 10, 6);
  g.endFill();
  g.drawRect(40, 0, 5, 5);  // outline only

  RecordingPainter p;
  shape->render(p, {});
  using K = RecordingPainter::Kind;
  ASSERT_EQ(p.calls.size(), 4u);
  EXPECT_EQ(p.calls[0].kind, K::Fill);
  // An alpha of 0.5 becomes 0x80 in the top byte, while the line style without an alpha is opaque.
  EXPECT_EQ(p.calls[0].color, 0x80FF0000u);
  EXPECT_EQ(p.calls[1].kind, K::RoundedFill);
  EXPECT_EQ(p.calls[1].target, (Rect{20, 0, 10, 10}));
  EXPECT_EQ(p.calls[2].kind, K::Stroke);
  EXPECT_EQ(p.calls[2].color, 0xFF00FF00u);
  EXPECT_EQ(p.calls[3].kind, K::Stroke);
  EXPECT_EQ(p.calls[3].target, (Rect{40, 0, 5, 5}));

  // The line is 2 wide and so reaches 1 further out. The rounded rectangle then spans -1 to 11
  // down, and the last one ends at 45 + 1 = 46 across.
  EXPECT_EQ(shape->getBounds(shape.get()), (Rect{0, -1, 46, 12}));  // outlines stick out by half their width
  EXPECT_EQ(shape->hitTest({5, 5}), shape.get());
  // Inside the third rectangle, but it has no fill there to hit.
  EXPECT_EQ(shape->hitTest({42, 2}), nullptr);

  g.clear();
  RecordingPainter after;
  shape->render(after, {});
  EXPECT_TRUE(after.calls.empty());
  g.drawRect(0, 0, 5, 5);  // clear also ended the fill and the line style
  shape->render(after, {});
  EXPECT_TRUE(after.calls.empty());
}

std::vector<std::shared_ptr<Texture>> frames(int n) {
  std::vector<std::shared_ptr<Texture>> out;
  // The widths are 4, 5 and 6, so a frame can be told by its size.
  for (int i = 0; i < n; ++i) out.push_back(Texture::solid(4 + i, 4, rgb(0x102030 * (i + 1))));
  return out;
}

// At 10 frames a second each frame lasts 100 ms and a round of three 300 ms. An advance of 250 ms
// ends in frame 3. One of 700 ms passes two rounds and ends 100 ms into the third, in frame 2, yet
// announces a single COMPLETE. Without looping the clip holds its last frame and stops.
TEST(MovieClip, PlaysAtItsFrameRateLoopsOrStopsAndSaysComplete) {
  struct Case {
    bool loop;
    double ms;  // after gotoAndPlay(1)
    int frame;
    bool playing;
    int completes;
  };
  const Case cases[] = {
      {true, 99, 1, true, 0},   {true, 100, 2, true, 0},  {true, 250, 3, true, 0},
      {true, 300, 1, true, 1},  {true, 700, 2, true, 1},  // one "complete" an advance  {false, 300, 3, false, 1},
      {false, 1000, 3, false, 1},
  };
  for (const auto& c : cases) {
    auto clip = std::make_shared<MovieClip>(frames(3), 10);
    clip->setLoop(c.loop);
    int completes = 0;
    const auto listening = clip->addEventListener(Event::COMPLETE, [&](Event&) { ++completes; });
    clip->gotoAndPlay(1);
    clip->advanceTime(c.ms);
    EXPECT_EQ(clip->currentFrame(), c.frame) << c.loop << " " << c.ms;
    EXPECT_EQ(clip->isPlaying(), c.playing) << c.loop << " " << c.ms;
    EXPECT_EQ(completes, c.completes) << c.loop << " " << c.ms;
  }
}

TEST(MovieClip, GotoClampsStopHoldsAndTheFrameIsDrawnWithItsSize) {
  auto clip = std::make_shared<MovieClip>(frames(3), 10);
  // Frame numbers run from 1, so 9 is brought down to 3 and -2 up to 1.
  clip->gotoAndStop(9);
  EXPECT_EQ(clip->currentFrame(), 3);
  clip->gotoAndStop(-2);
  EXPECT_EQ(clip->currentFrame(), 1);
  // A stopped clip takes no notice of passing time.
  clip->advanceTime(1000);
  EXPECT_EQ(clip->currentFrame(), 1);
  clip->gotoAndStop(2);
  EXPECT_EQ(clip->getBounds(clip.get()), (Rect{0, 0, 5, 4}));
  RecordingPainter p;
  clip->render(p, {});
  ASSERT_EQ(p.calls.size(), 1u);
  // The list of frames counts from 0, so frame 2 is at index 1.
  EXPECT_EQ(p.calls[0].texture, clip->frames()[1].get());
}

// The display passes time only to clips in its tree. After 150 ms the one on the overlay is in its
// second frame, while the other still plays but has not moved.
TEST(MovieClip, AdvancesWithTheFramesOfTheOverlayItIsOn) {
  runtime::Scheduler scheduler;
  Display display(scheduler, {0, 0, 100, 100}, 100, 100);
  auto onOverlay = std::make_shared<MovieClip>(frames(3), 10);
  auto offStage = std::make_shared<MovieClip>(frames(3), 10);
  display.overlay()->addChild(onOverlay);
  onOverlay->gotoAndPlay(1);
  offStage->gotoAndPlay(1);
  scheduler.advanceTo(150);
  EXPECT_EQ(onOverlay->currentFrame(), 2);
  EXPECT_EQ(offStage->currentFrame(), 1);
  EXPECT_TRUE(display.overlay()->needsRedraw());
}

TEST(BitmapData, FillsCopiesAndCutsPixels) {
  BitmapData b(4, 4, true, 0);
  b.fillRect({0, 0, 2, 2}, 0x80FF0000);
  b.fillRect({2, 0, 9, 2}, 0xFF00FF00);  // clipped to the bitmap
  EXPECT_EQ(b.getPixel32(1, 1), 0x80FF0000u);
  // Stored colours are multiplied by their alpha, so red 0xFF at alpha 0x80 is kept as 0x80, and
  // getPixel32() turns it back.
  EXPECT_EQ(b.bitmap().pixel(1, 1), 0x80800000u) << "kept premultiplied";
  EXPECT_EQ(b.getPixel32(3, 0), 0xFF00FF00u);
  EXPECT_EQ(b.getPixel32(3, 3), 0u);
  // Reading outside the bitmap gives 0.
  EXPECT_EQ(b.getPixel32(-1, 0), 0u);

  // The cut is limited to the bitmap, so the five rows asked for become four. Its column 0 is
  // column 1 of the source.
  const auto part = b.cut({1, 0, 2, 5});
  ASSERT_EQ(part->width(), 2);
  ASSERT_EQ(part->height(), 4);
  EXPECT_EQ(part->getPixel32(0, 0), 0x80FF0000u);
  EXPECT_EQ(part->getPixel32(1, 0), 0xFF00FF00u);
  EXPECT_EQ(part->getPixel32(1, 3), 0u);

  // An overlapping copy within one bitmap reads the pixels as they were.
  b.copyPixels(b, {0, 0, 3, 1}, {1, 0});
  EXPECT_EQ(b.getPixel32(1, 0), 0x80FF0000u);
  EXPECT_EQ(b.getPixel32(2, 0), 0x80FF0000u);
  EXPECT_EQ(b.getPixel32(3, 0), 0xFF00FF00u);

  // An opaque bitmap ignores the alpha it is given and keeps 0xFF, both when it is filled at the
  // start and when one pixel is set.
  BitmapData opaque(2, 2, false, 0x00112233);
  EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF112233u);
  opaque.setPixel32(1, 1, 0x00445566);
  EXPECT_EQ(opaque.getPixel32(1, 1), 0xFF445566u);
  // The version grows with a change of pixels, so a holder of an older number can tell that its
  // copy is out of date.
  const auto before = opaque.version();
  opaque.fillRect({0, 0, 1, 1}, 0);
  EXPECT_GT(opaque.version(), before);
}

// Counts its draws as a backend painter does, so the display has figures to show.
class CountingPainter : public RecordingPainter {
 public:
  void fillRect(const RenderState& state, const Rect& rect, Color color) override {
    RecordingPainter::fillRect(state, rect, color);
    // The plain recorder's calls would otherwise leave the draw count without these fills.
    countDraw();
  }
};

// Runs six seconds in steps of 50 ms and paints only when the display asks for it, as a real loop
// would. The figures come from those paints, so showing them must not itself cause endless new
// paints.
TEST(FrameStatsOverlay, ShowsTheFiguresAtTheTopLeftTwiceASecondAndLetsAnIdleDisplayRest) {
  runtime::Scheduler scheduler;
  Display display(scheduler, {0, 0, 640, 1136}, 640, 1136);
  display.start();
  const auto stats = FrameStatsOverlay::addTo(display);
  // Added but hidden until the display is told to show its statistics.
  EXPECT_FALSE(stats->visible());
  EXPECT_EQ(stats->scaleX(), FrameStatsOverlay::kScale);
  EXPECT_EQ(stats->localToGlobal({0, 0}), (Point{0, 0}));

  display.setShowStats(true);
  CountingPainter painter;
  int paints = 0, latePaints = 0;
  std::vector<std::string> texts;
  for (double t = 50; t <= 6000; t += 50) {
    scheduler.advanceTo(t);
    const std::string text = stats->field().text();
    // Keeps a text only when it differs from the last one, so the size of the list is the number
    // of updates seen.
    if (!text.empty() && (texts.empty() || texts.back() != text)) texts.push_back(text);
    if (display.needsPaint()) {
      display.paint(painter);
      ++paints;
      // By 3000 ms the figures have settled, so a paint after that would mean the overlay keeps
      // the display awake.
      if (t > 3000) ++latePaints;
    }
  }
  EXPECT_TRUE(stats->visible());
  char expected[64];
  std::snprintf(expected, sizeof expected, "FPS: %.1f\nDRW: %u", display.stats().fps, display.stats().drawCalls);
  EXPECT_EQ(stats->field().text(), expected);
  EXPECT_GT(display.stats().drawCalls, 0u);
  EXPECT_LE(texts.size(), 4u) << "updated at most twice a second, only when the figures change";
  EXPECT_LE(paints, 5);
  EXPECT_EQ(latePaints, 0) << "unchanged figures leave an idle display idle";

  display.setShowStats(false);
  // 600 ms later, which is more than the half second between two refreshes.
  scheduler.advanceTo(6600);
  EXPECT_FALSE(stats->visible());
}

}  // namespace
}  // namespace platform::display
