/*
 * Checks the event loop's timers, frames and clock by moving virtual time with advanceTo(), which
 * runs whatever falls due up to and including the given time. Callbacks write to logs or counters
 * that are compared afterwards. Exceptions thrown by handlers go to the diagnostic sink, which two
 * tests replace for a while.
 */
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/runtime/Diagnostics.h"
#include "platform/runtime/Scheduler.h"

using platform::runtime::Scheduler;
using platform::runtime::TimerSlot;

TEST(Scheduler, RunsTimersAndFramesInTimeOrder) {
  Scheduler s;
  std::vector<std::string> log;
  s.setTimeout(30, [&] { log.push_back("t30@" + std::to_string(int(s.now()))); });
  s.setTimeout(10, [&] { log.push_back("t10@" + std::to_string(int(s.now()))); });
  const auto every = s.setInterval(25, [&] { log.push_back("i@" + std::to_string(int(s.now()))); });
  s.setFrameRate(20);  // a frame every 50 ms
  s.addFrameListener([&](double passed) { log.push_back("f+" + std::to_string(int(passed))); });
  // Up to 60 the interval fires at 25 and 50, ahead of the frame also due at 50. Cancelled then,
  // it misses 75, while frames go on at 100, 150 and 200.
  s.advanceTo(60);
  s.cancel(every);
  s.advanceTo(200);
  EXPECT_EQ(log, (std::vector<std::string>{"t10@10", "i@25", "t30@30", "i@50", "f+50", "f+50", "f+50",
                                           "f+50"}));
  EXPECT_EQ(s.now(), 200);
}

TEST(Scheduler, CancelFromInsideAnotherCallbackAndTimerSlotReplace) {
  Scheduler s;
  int ran = 0;
  platform::runtime::TimerId second = 0;
  // Both timers are due at 5 and run in the order they were set, so the first can still withdraw
  // the second.
  s.setTimeout(5, [&] { s.cancel(second); });
  second = s.setTimeout(5, [&] { ++ran; });
  {
    TimerSlot slot(s);
    slot.replace(10, [&] { ran += 10; });
    // Replacing drops the timer due at 10, which would otherwise have run by 15.
    slot.replace(20, [&] { ran += 100; });
    s.advanceTo(15);
    EXPECT_TRUE(slot.isPending());
  }  // the slot's timer dies with it
  s.advanceTo(100);
  EXPECT_EQ(ran, 0);
  EXPECT_FALSE(s.nextDue().has_value());
}

TEST(Scheduler, ThrowingCallbackIsLoggedAndTheRunGoesOn) {
  Scheduler s;
  std::vector<std::string> lines;
  auto old = platform::runtime::setDiagnosticSink([&](std::string_view l) { lines.emplace_back(l); });
  bool after = false;
  s.setTimeout(1, [] { throw std::runtime_error("boom"); });
  s.setTimeout(2, [&] { after = true; });
  s.advanceTo(5);
  // Restored before the checks: the sink writes to a local vector, and a failed ASSERT leaves the
  // function early.
  platform::runtime::setDiagnosticSink(old);
  EXPECT_TRUE(after);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("boom"), std::string::npos);
}

TEST(Scheduler, InactiveFrameListenersLeaveNothingDueAndFramesRestartFromNow) {
  Scheduler s;
  std::vector<double> passed;
  const auto id = s.addFrameListener([&](double ms) { passed.push_back(ms); });
  s.setFrameListenerActive(id, false);
  EXPECT_FALSE(s.wantsFrames());
  EXPECT_FALSE(s.nextDue().has_value()) << "an app with no frame to run has nothing due";
  s.advanceTo(1000);
  EXPECT_TRUE(passed.empty());

  s.setFrameListenerActive(id, true);
  ASSERT_TRUE(s.nextDue().has_value());
  EXPECT_NEAR(*s.nextDue(), 1000 + 1000.0 / 60, 1e-9);
  // The extra 0.1 ms keeps rounding from pushing the second frame past the end.
  s.advanceTo(1000 + 2 * 1000.0 / 60 + 0.1);
  ASSERT_EQ(passed.size(), 2u);
  EXPECT_NEAR(passed[0], 1000.0 / 60, 1e-9) << "the pause is not counted as a frame's time";

  // Asked for from inside a timer, the frames count from that timer's time.
  s.setFrameListenerActive(id, false);
  // The timer fires in the middle of the advance to 2000, so the first frame must count from then
  // and not from when that advance began.
  s.setTimeout(500, [&] { s.setFrameListenerActive(id, true); });
  passed.clear();
  s.advanceTo(2000);
  ASSERT_FALSE(passed.empty());
  EXPECT_NEAR(passed[0], 1000.0 / 60, 1e-9);
}

TEST(Scheduler, AClockKeepsNowCurrentBetweenAdvancesButNotDuringThem) {
  Scheduler s;
  double real = 0;
  s.setClock([&] { return real; });
  real = 5000;  // the loop slept five seconds with nothing due
  EXPECT_EQ(s.now(), 5000);
  // The real clock already reads 5300 when this runs, but during an advance now() is the timer's
  // due time, 5000 + 100.
  s.setTimeout(100, [&] { EXPECT_EQ(s.now(), 5100) << "a timer sees its own due time"; });
  EXPECT_EQ(*s.nextDue(), 5100) << "a timer set after a sleep is not dated in the past";
  real = 5300;
  s.advanceTo(real);
  real = 5200;  // a clock that went back is not followed
  EXPECT_EQ(s.now(), 5300);
}

namespace {
// A callback whose copies fail for memory once armed, as copying a large
// capture does when the process has none left.
struct FailsWhenCopied {
  // Shared by all copies, so setting it after registration also arms those the scheduler holds.
  std::shared_ptr<bool> armed;
  int* calls;
  FailsWhenCopied(std::shared_ptr<bool> a, int* c) : armed(std::move(a)), calls(c) {}
  FailsWhenCopied(const FailsWhenCopied& o) : armed(o.armed), calls(o.calls) {
    if (*armed) throw std::bad_alloc();
  }
  // Moving never throws here, so only a real copy can fail.
  FailsWhenCopied(FailsWhenCopied&&) = default;
  void operator()() const { ++*calls; }
  // Frame listeners receive the time passed, timers receive nothing; the two operators let one
  // type serve as both.
  void operator()(double) const { ++*calls; }
};
}  // namespace

// Memory running out in a handler, in its call or in the loop's own copy of
// it, is caught at the loop like any other exception: the run goes on.
TEST(Scheduler, AnAllocationFailureInAHandlerIsCaughtAndTheRunGoesOn) {
  Scheduler s;
  std::vector<std::string> lines;
  auto old = platform::runtime::setDiagnosticSink([&](std::string_view l) { lines.emplace_back(l); });
  auto armed = std::make_shared<bool>(false);
  int repeatCalls = 0, frameCalls = 0;
  bool after = false;
  s.setTimeout(1, [] { throw std::bad_alloc(); });
  const auto every = s.setInterval(10, FailsWhenCopied(armed, &repeatCalls));
  s.setFrameRate(20);
  s.addFrameListener(FailsWhenCopied(armed, &frameCalls));
  // Due in the midst of the failing copies, this shows that they do not hold up other timers.
  s.setTimeout(120, [&] { after = true; });
  *armed = true;
  EXPECT_NO_THROW(s.advanceTo(200));
  platform::runtime::setDiagnosticSink(old);
  EXPECT_TRUE(after);
  EXPECT_TRUE(s.isPending(every)) << "the repeating timer stays queued";
  EXPECT_EQ(repeatCalls, 0);
  EXPECT_EQ(frameCalls, 0);
  // One line from the timer at 1 ms, 20 from the interval (200 / 10) and 4 from the frames (200 /
  // 50). The copies fail before the call, so both counters stay at 0.
  EXPECT_GE(lines.size(), 1u + 20u + 4u);
  for (const auto& l : lines) EXPECT_NE(l.find("Error in"), std::string::npos) << l;
}
