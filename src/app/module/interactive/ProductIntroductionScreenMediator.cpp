/*
 * Feeds the introduction page its pictures as a chain: init fills the queue, loadNext asks for the
 * front address, arrived or ended closes that step, and later sets the timer that calls loadNext
 * again. step_ and stepDone_ tie each answer to its request, so that one request moves the chain
 * on at most once.
 */
#include "app/module/interactive/ProductIntroductionScreenMediator.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/interactive/MallProductDetailVO.h"
#include "app/module/interactive/ProductIntroductionScreen.h"
#include "app/themes/ResoucesManager.h"
#include "platform/base/Lifetime.h"
#include "platform/runtime/Runtime.h"

namespace app {

namespace display = platform::display;

std::shared_ptr<ProductIntroductionScreen> ProductIntroductionScreenMediator::view() const {
  return std::dynamic_pointer_cast<ProductIntroductionScreen>(viewComponent());
}

void ProductIntroductionScreenMediator::init(display::Event&) {
  auto page = view();
  if (!page) return;
  const auto detail = Data::getInstance().gameData->mallProductDetailVO();
  if (!detail) return;
  page->clearPictures();
  laidHeight_ = 0;
  const auto addresses = ProductIntroductionScreen::pictureAddresses(detail->goods_desc.value_or(std::string()));
  queue_.assign(addresses.begin(), addresses.end());
  // Makes answers for the previous description stale even when the new queue is empty and loadNext
  // returns before raising step_ itself.
  ++step_;
  if (timer_) timer_->cancel();
  loadNext();
}

void ProductIntroductionScreenMediator::loadNext() {
  if (queue_.empty() || !view()) return;
  const std::string address = queue_.front();
  queue_.pop_front();
  const std::uint64_t step = ++step_;
  // Reset before the request goes out, so that an answer given within the setData call is already
  // accepted.
  stepDone_ = false;
  // The loader calls `next` after a cache hit too, so each step counts only its first outcome.
  ResoucesManager::getInstance().setData(
      platform::base::guard(lifetime(), [this, step](const std::shared_ptr<display::Texture>& t) { arrived(step, t); }),
      address, false, platform::base::guard(lifetime(), [this, step] { ended(step); }));
}

void ProductIntroductionScreenMediator::arrived(std::uint64_t step, const std::shared_ptr<display::Texture>& texture) {
  if (step != step_ || stepDone_) return;
  stepDone_ = true;
  // With pictures 300 and 200 high, the second lies at 5 + 300 = 305 and laidHeight_ ends at 500.
  if (auto page = view()) laidHeight_ += page->addPicture(texture, laidHeight_);
  later();
}

void ProductIntroductionScreenMediator::ended(std::uint64_t step) {
  if (step != step_ || stepDone_) return;
  // A picture that failed: the ones after it are still shown.
  stepDone_ = true;
  later();
}

void ProductIntroductionScreenMediator::later() {
  if (queue_.empty()) return;
  if (!timer_) {
    auto* scheduler = platform::runtime::Runtime::current().scheduler;
    if (!scheduler) return;
    timer_.emplace(*scheduler);
  }
  timer_->replace(kStepMs, platform::base::guard(lifetime(), [this] { loadNext(); }));
}

void ProductIntroductionScreenMediator::destroy() {
  timer_.reset();
  queue_.clear();
  // An answer that comes after this carries an older step and is dropped.
  ++step_;
  BaseMediator::destroy();
}

}  // namespace app
