#include "platform/qt/QtTimeSource.h"

#include <QElapsedTimer>
#include <QTimer>

#include <cmath>
#include <limits>

#include "platform/runtime/Scheduler.h"

namespace platform::qt {
namespace {
// After a stall (a slow paint, a suspended process) the run skips the frames it
// missed beyond these instead of replaying each one at once.
constexpr int kFramesCaughtUp = 4;
}  // namespace

struct QtTimeSource::Impl {
  explicit Impl(runtime::Scheduler& s) : scheduler(s) {
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [this] { tick(); });
  }

  double elapsed() const { return started ? origin + double(clock.nsecsElapsed()) / 1e6 : scheduler.now(); }

  void tick() {
    armedFor = kNone;
    advancing = true;
    scheduler.advanceTo(elapsed());
    advancing = false;
    arm();
  }

  // Timers set while the scheduler runs are picked up once, after it returns.
  void arm() {
    if (!started || advancing) return;
    const auto due = scheduler.nextDue();
    if (!due) {
      timer.stop();
      armedFor = kNone;
      return;
    }
    if (timer.isActive() && armedFor <= *due) return;  // it wakes early enough; the tick re-arms
    // Rounded up: waking a little early would only find nothing due and wake again.
    const double wait = std::max(0.0, std::ceil(*due - elapsed()));
    armedFor = *due;
    timer.start(int(std::min(wait, double(std::numeric_limits<int>::max()))));
  }

  static constexpr double kNone = std::numeric_limits<double>::infinity();
  runtime::Scheduler& scheduler;
  QTimer timer;
  QElapsedTimer clock;
  double origin = 0;
  double armedFor = kNone;
  bool started = false;
  bool advancing = false;
};

QtTimeSource::QtTimeSource(runtime::Scheduler& scheduler) : impl_(std::make_unique<Impl>(scheduler)) {
  scheduler.setFrameCatchUpLimit(kFramesCaughtUp);
  scheduler.setScheduleChanged([impl = impl_.get()] { impl->arm(); });
}

QtTimeSource::~QtTimeSource() {
  impl_->scheduler.setScheduleChanged(nullptr);
  impl_->scheduler.setClock(nullptr);
}

void QtTimeSource::start() {
  if (impl_->started) return;
  impl_->origin = impl_->scheduler.now();
  impl_->clock.start();
  impl_->started = true;
  // Input and replies that arrive while nothing is due read the real time, not the last tick's.
  impl_->scheduler.setClock([impl = impl_.get()] { return impl->elapsed(); });
  impl_->arm();
}

double QtTimeSource::elapsedMs() const { return impl_->elapsed(); }

}  // namespace platform::qt
