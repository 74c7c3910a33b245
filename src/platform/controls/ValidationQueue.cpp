#include "platform/controls/ValidationQueue.h"

#include <algorithm>

#include "platform/controls/Control.h"
#include "platform/display/Display.h"
#include "platform/runtime/Diagnostics.h"

namespace platform::controls {
namespace {
// A control whose draw() always invalidates itself would hold the frame for
// ever; past this many validations in one run the rest waits for the next frame.
constexpr int kMaxValidationsPerRun = 100000;
}  // namespace

ValidationQueue::ValidationQueue(display::Display& display) : display_(display) {
  frameHandler_ = display_.addFrameHandler([this](double) { validateNow(); });
}

ValidationQueue::~ValidationQueue() {
  display_.removeFrameHandler(frameHandler_);
  for (auto& weak : queue_)
    if (auto c = weak.lock()) c->queued_ = false;
}

ValidationQueue* ValidationQueue::current() {
  auto* d = display::Display::current();
  return d ? &d->service<ValidationQueue>() : nullptr;
}

void ValidationQueue::add(Control& control) {
  if (control.queued_) return;
  auto shared = std::dynamic_pointer_cast<Control>(control.weak_from_this().lock());
  if (!shared) return;  // not owned by a shared pointer: validated by hand only
  control.queued_ = true;
  queue_.push_back(shared);
  display_.requestFrame();
}

void ValidationQueue::remove(const Control& control) {
  // Called from a control's destructor too, when its weak pointers are already expired.
  std::erase_if(queue_, [&](const std::weak_ptr<Control>& w) {
    auto c = w.lock();
    return !c || c.get() == &control;
  });
}

void ValidationQueue::validateNow() {
  if (validating_ || queue_.empty()) return;
  validating_ = true;
  int runs = 0;
  // Controls queued while a batch runs form the next batch of the same run.
  while (!queue_.empty()) {
    std::vector<std::weak_ptr<Control>> batch;
    batch.swap(queue_);
    std::stable_sort(batch.begin(), batch.end(), [](const auto& a, const auto& b) {
      auto ca = a.lock(), cb = b.lock();
      return (ca ? ca->depth() : 0) < (cb ? cb->depth() : 0);
    });
    for (auto& weak : batch) {
      auto next = weak.lock();
      if (!next) continue;
      next->queued_ = false;
      if (++runs > kMaxValidationsPerRun) {
        next->queued_ = true;
        queue_.push_back(next);
        continue;
      }
      if (next->stage()) runtime::guarded("validate", [&] { next->validate(); });
    }
    if (runs > kMaxValidationsPerRun) {
      runtime::writeDiagnostic("ValidationQueue: controls keep invalidating themselves; the rest waits a frame");
      display_.requestFrame();
      break;
    }
  }
  validating_ = false;
}

}  // namespace platform::controls
