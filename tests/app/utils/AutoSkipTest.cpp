#include <gtest/gtest.h>

#include <string>

#include "app/utils/AutoSkip.h"
#include "platform/runtime/Scheduler.h"

using app::AutoSkip;
using platform::runtime::Scheduler;

namespace {

// Calls requestFrameSkip once at each given time and writes "S" for a skip, "." for a render.
std::string run(Scheduler& clock, AutoSkip& skip, std::initializer_list<double> times) {
  std::string out;
  for (const double t : times) {
    clock.advanceTo(t);
    out += skip.requestFrameSkip() ? 'S' : '.';
  }
  return out;
}

}  // namespace

TEST(AutoSkip, DeadlineFollowsTheFrameRate) {
  for (const auto& [fps, deadline] : {std::pair{60.0, 20}, {30.0, 40}, {24.0, 50}}) {
    Scheduler clock;
    clock.setFrameRate(fps);
    EXPECT_EQ(AutoSkip(clock).deadLine(), deadline) << fps;
  }
}

TEST(AutoSkip, SkipsSlowFramesButNeverTwiceInARowByDefault) {
  Scheduler clock;  // 60 fps: deadline 20 ms
  AutoSkip skip(clock);
  // The first call has rendered nothing yet; then slow frames alternate skip and render.
  EXPECT_EQ(run(clock, skip, {100, 150, 200, 250, 300}), ".S.S.");
  // Quick frames (at most the deadline) are always rendered.
  EXPECT_EQ(run(clock, skip, {316, 332, 352, 372}), "....");
  EXPECT_EQ(run(clock, skip, {400}), "S");
  EXPECT_EQ(skip.framesSkipped(), 1);
  EXPECT_EQ(skip.framesRendered(), 0);
}

TEST(AutoSkip, HonoursContiguousLimits) {
  Scheduler clock;
  // Two rendered frames in a row before each skip (a skip starts the count again).
  AutoSkip twoFirst(clock, {.deadLineRate = 1.2, .minContiguousFrames = 2, .maxContiguousSkips = 2});
  EXPECT_EQ(run(clock, twoFirst, {100, 200, 300, 400, 500, 600, 700}), "..S..S.");
  // With no rendered frames required, up to two slow frames in a row are skipped.
  Scheduler clock2;
  AutoSkip twoSkips(clock2, {.deadLineRate = 1.2, .minContiguousFrames = 0, .maxContiguousSkips = 2});
  EXPECT_EQ(run(clock2, twoSkips, {100, 200, 300, 400, 500, 600}), "SS.SS.");
}
