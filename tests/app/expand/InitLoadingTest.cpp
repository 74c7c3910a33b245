/*
 * Checks the busy indicator, a single shared instance made by the first show, together with the
 * mask that belongs to the main view. The tests drive the static show and hide, then read
 * position, visibility, mask alpha and rotation. One test records the draw calls and works out by
 * hand how they look on white, so it needs no rasterizer. A last fixture opens a larger stage to
 * check the scale.
 */
#include <array>
#include <cmath>
#include <numbers>

#include "app/expand/UiFixture.h"
#include "app/expand/InitLoading.h"
#include "platform/display/Quad.h"
#include "platform/display/RecordingPainter.h"

namespace app::testing {
namespace {

class Busy : public UiFixture {
 protected:
  // Dereferences the instance, which is null until the first show, so call it only after one.
  InitLoading& loading() { return *InitLoading::instance(); }
  const platform::display::Image& mask() { return *main->maskLayer(); }
};

TEST_F(Busy, ShowsOnTheClassicOverlayWithTheMaskAtTheCallersAlpha) {
  InitLoading::hide();  // before any show: nothing is made
  EXPECT_EQ(InitLoading::instance(), nullptr);

  InitLoading::show();
  EXPECT_EQ(loading().parent(), display.overlay().get());
  EXPECT_TRUE(loading().visible());
  EXPECT_FALSE(loading().touchable());
  EXPECT_DOUBLE_EQ(loading().loadingView()->x(), kWidth / 2);
  EXPECT_DOUBLE_EQ(loading().loadingView()->y(), kHeight / 2);
  EXPECT_TRUE(mask().visible());
  EXPECT_DOUBLE_EQ(mask().alpha(), 0.3);

  // A second show while the first still stands replaces the mask's alpha: the latest caller wins.
  InitLoading::show(true, InitLoading::kRequestMaskAlpha);
  EXPECT_DOUBLE_EQ(mask().alpha(), 0.01);
  // No count: one hide after two shows hides both.
  InitLoading::hide();
  EXPECT_FALSE(loading().visible());
  EXPECT_FALSE(mask().visible());
}

// The flag works on both calls: show(false) does not raise the mask, and hide(false) leaves up one
// raised by another show.
TEST_F(Busy, WithoutMaskLeavesTheMaskAsItWas) {
  InitLoading::show(false);
  EXPECT_TRUE(loading().visible());
  EXPECT_FALSE(mask().visible());
  InitLoading::show();
  InitLoading::hide(false);
  EXPECT_FALSE(loading().visible());
  EXPECT_TRUE(mask().visible());
}

TEST_F(Busy, TurnsOnceEveryHalfSecondWhileShown) {
  InitLoading::show();
  const auto& view = *loading().loadingView();
  advance(250);
  // Half of a 500 ms turn is pi. The tolerance of 0.15 radians is about 12 ms of turning, room for
  // the steps of the frame clock.
  EXPECT_NEAR(view.rotation(), std::numbers::pi, 0.15);
  advance(500);
  // One more turn: the same place again.
  EXPECT_NEAR(view.rotation(), std::numbers::pi, 0.15);
  InitLoading::hide();
  const double stopped = view.rotation();
  advance(300);
  // Hiding must also stop the animation, not just make it invisible.
  EXPECT_DOUBLE_EQ(view.rotation(), stopped);
  EXPECT_FALSE(loading().isTurning());
}

// The colour a draw call leaves on a white page, channel by channel.
std::array<double, 3> overWhite(platform::display::Color argb, double alpha) {
  const double a = double((argb >> 24) & 0xFF) / 255 * alpha;
  std::array<double, 3> out{};
  for (int i = 0; i < 3; ++i) out[i] = a * double((argb >> (16 - 8 * i)) & 0xFF) + (1 - a) * 255;
  return out;
}

TEST_F(Busy, DrawsADarkBackingUnderItsWhiteDotsThatShowsOnAWhitePage) {
  using platform::display::testing::RecordingPainter;
  // A white page under the indicator, as an article is.
  auto page = std::make_shared<platform::display::Quad>(kWidth, kHeight);
  main->addChild(page);
  InitLoading::show();
  // The steps add up: the indicator is drawn at 0, 125 and 435 ms, so at three different angles.
  for (const double ms : {0.0, 125.0, 310.0}) {
    SCOPED_TRACE(ms);
    advance(ms);
    RecordingPainter painter;
    loading().render(painter, {loading().transformationMatrix(), loading().alpha(), {}});
    // The first call is taken as the backing, painted beneath the rest, and at least one more must
    // follow it.
    ASSERT_GE(painter.calls.size(), 2u);
    const auto& backing = painter.calls.front();
    const auto backingRect = backing.state.matrix.mapRect(backing.target);
    const auto backingOnWhite = overWhite(backing.color, backing.state.alpha);
    for (const double channel : backingOnWhite) EXPECT_LT(channel, 128);
    int dots = 0;
    for (std::size_t i = 1; i < painter.calls.size(); ++i) {
      const auto& dot = painter.calls[i];
      // Calls in other colours are passed over and not counted as dots.
      if ((dot.color & 0xFFFFFF) != 0xFFFFFF) continue;
      ++dots;
      const auto rect = dot.state.matrix.mapRect(dot.target);
      EXPECT_TRUE(rect.x >= backingRect.x && rect.y >= backingRect.y && rect.right() <= backingRect.right() &&
                  rect.bottom() <= backingRect.bottom())
          << i;
      // Every dot, even the faintest, stands out from the backing.
      const double a = double(dot.color >> 24) / 255 * dot.state.alpha;
      // With a backing of 100 the sum exceeds 130 only if a is above 30 / 155, about 0.19.
      EXPECT_GT(a * 255 + (1 - a) * backingOnWhite[0], backingOnWhite[0] + 30) << i;
    }
    EXPECT_EQ(dots, 12);
  }
}

class WideBusy : public UiFixture {
 protected:
  WideBusy() : UiFixture(1536, 2048) {}
};

// On a stage of 1536 by 2048 both axes must scale by the same factor, 2.
TEST_F(WideBusy, IsScaledByFScale) {
  InitLoading::show();
  EXPECT_DOUBLE_EQ(InitLoading::instance()->scaleX(), 2);
  EXPECT_DOUBLE_EQ(InitLoading::instance()->scaleY(), 2);
}

}  // namespace
}  // namespace app::testing
