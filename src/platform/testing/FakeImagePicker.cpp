/*
 * Pairs each pick with an answer: a scripted one goes out through a zero-delay timer, otherwise
 * the callback waits in a queue until answer() ends the oldest.
 */
#include "platform/testing/FakeImagePicker.h"

#include <utility>

#include "platform/runtime/Diagnostics.h"

namespace platform::testing {

void FakeImagePicker::pick(Picked done) {
  ++openCount_;
  if (scripted_.empty()) {
    waiting_.push_back(std::move(done));
    return;
  }
  auto answer = std::move(scripted_.front());
  // The answer leaves the queue now, not when the timer runs, so two picks in one turn get
  // different answers.
  scripted_.pop_front();
  scheduler_.setTimeout(0, [done = std::move(done), answer = std::move(answer)] {
    if (done) done(answer);
  });
}

bool FakeImagePicker::answer(std::optional<runtime::PickedImage> image) {
  if (waiting_.empty()) return false;
  Picked done = std::move(waiting_.front());
  waiting_.pop_front();
  if (done) runtime::guarded("image picker", [&] { done(std::move(image)); });
  return true;
}

}  // namespace platform::testing
