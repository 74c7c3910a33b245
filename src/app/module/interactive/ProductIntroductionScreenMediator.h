#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "app/mvc/BaseMediator.h"
#include "platform/runtime/Scheduler.h"

namespace platform::display {
class Texture;
}  // namespace platform::display

namespace app {

class ProductIntroductionScreen;

// The introduction page's mediator: each arrival takes the description that
// GameData.mallProductDetailVO holds at that moment and lays its pictures out
// one after another, 0.2 s apart. A picture that cannot be had is passed over
// and the next one follows; the sequence ends with the queue or when the page leaves.
class ProductIntroductionScreenMediator : public BaseMediator {
 public:
  static constexpr double kStepMs = 200;

  void init(platform::display::Event& e) override;
  void destroy() override;

  // The addresses still to lay out, and the height laid out so far.
  const std::deque<std::string>& queue() const { return queue_; }
  double laidHeight() const { return laidHeight_; }

  std::string className() const override { return "ProductIntroductionScreenMediator"; }

 private:
  std::shared_ptr<ProductIntroductionScreen> view() const;
  void loadNext();
  void arrived(std::uint64_t step, const std::shared_ptr<platform::display::Texture>& texture);
  void ended(std::uint64_t step);
  void later();

  std::deque<std::string> queue_;
  double laidHeight_ = 0;
  // Identifies the picture asked for last: a loader's late or second call for an older one is ignored.
  std::uint64_t step_ = 0;
  bool stepDone_ = true;
  std::optional<platform::runtime::TimerSlot> timer_;
};

}  // namespace app
