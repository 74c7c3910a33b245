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
  s.setTimeout(5, [&] { s.cancel(second); });
  second = s.setTimeout(5, [&] { ++ran; });
  {
    TimerSlot slot(s);
    slot.replace(10, [&] { ran += 10; });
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
  platform::runtime::setDiagnosticSink(old);
  EXPECT_TRUE(after);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("boom"), std::string::npos);
}

namespace {
// A callback whose copies fail for memory once armed, as copying a large
// capture does when the process has none left.
struct FailsWhenCopied {
  std::shared_ptr<bool> armed;
  int* calls;
  FailsWhenCopied(std::shared_ptr<bool> a, int* c) : armed(std::move(a)), calls(c) {}
  FailsWhenCopied(const FailsWhenCopied& o) : armed(o.armed), calls(o.calls) {
    if (*armed) throw std::bad_alloc();
  }
  FailsWhenCopied(FailsWhenCopied&&) = default;
  void operator()() const { ++*calls; }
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
  s.setTimeout(120, [&] { after = true; });
  *armed = true;
  EXPECT_NO_THROW(s.advanceTo(200));
  platform::runtime::setDiagnosticSink(old);
  EXPECT_TRUE(after);
  EXPECT_TRUE(s.isPending(every)) << "the repeating timer stays queued";
  EXPECT_EQ(repeatCalls, 0);
  EXPECT_EQ(frameCalls, 0);
  EXPECT_GE(lines.size(), 1u + 20u + 4u);
  for (const auto& l : lines) EXPECT_NE(l.find("Error in"), std::string::npos) << l;
}
