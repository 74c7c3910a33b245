#pragma once

#include <deque>
#include <optional>

#include "platform/runtime/ImagePicker.h"
#include "platform/runtime/Scheduler.h"

namespace platform::testing {

// A picture chooser a test answers, like FakeDialogs: a scripted choice is
// given on the scheduler's next turn, otherwise the pick waits for choose() or
// cancel().
class FakeImagePicker : public runtime::ImagePicker {
 public:
  explicit FakeImagePicker(runtime::Scheduler& scheduler) : scheduler_(scheduler) {}

  void pick(Picked done) override;

  // The answer to a pick still to come; nothing stands for cancel.
  void script(std::optional<runtime::PickedImage> answer) { scripted_.push_back(std::move(answer)); }
  // Answers the oldest waiting pick; false when none waits.
  bool choose(runtime::PickedImage image) { return answer(std::move(image)); }
  bool cancel() { return answer(std::nullopt); }

  int openCount() const { return openCount_; }
  std::size_t waiting() const { return waiting_.size(); }

 private:
  bool answer(std::optional<runtime::PickedImage> image);

  runtime::Scheduler& scheduler_;
  std::deque<std::optional<runtime::PickedImage>> scripted_;
  std::deque<Picked> waiting_;
  int openCount_ = 0;
};

}  // namespace platform::testing
