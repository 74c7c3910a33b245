/*
 * Runs one shared timer beside the busy indicator. A request cancels the previous timer, shows the
 * indicator and starts a new timer; hideRequest() ends both, and expiry goes through it too before
 * the notice is shown.
 */
#include "app/net/RequestManager.h"

#include "app/mvc/BaseMediator.h"
#include "app/net/ResponseErrorManager.h"
#include "app/themes/AssetsManager.h"
#include "app/utils/Singleton.h"
#include "platform/runtime/Runtime.h"

namespace app {

RequestManager& RequestManager::getInstance() { return Singleton<RequestManager>::get(); }

RequestManager::RequestManager() {
  Singleton<RequestManager>::claim(this, "Singleton Class");
}

RequestManager::~RequestManager() {
  stopTimeOut();
  Singleton<RequestManager>::release(this);
}

void RequestManager::request(std::string_view) {
  // Must come before scheduler_ is replaced, since the pending id belongs to the scheduler it was
  // set on.
  stopTimeOut();
  ResponseErrorManager::getInstance().showBusy(kMaskAlpha);
  scheduler_ = platform::runtime::Runtime::current().scheduler;
  // Without a scheduler the indicator is already up, and no time-out will hide it.
  if (!scheduler_) return;
  // Read once per request: switching can_request later leaves the running timer's length as it is.
  const double ms = BaseMediator::can_request ? TIME_OUT_CLEAR : TIME_OUT_SHOW;
  _timeOutClear = scheduler_->setTimeout(ms, [this] { onTimeOut(); });
}

void RequestManager::hideRequest() {
  stopTimeOut();
  ResponseErrorManager::getInstance().hideBusy();
}

bool RequestManager::timeOutPending() const {
  return scheduler_ && _timeOutClear != 0 && scheduler_->isPending(_timeOutClear);
}

void RequestManager::stopTimeOut() {
  // A scheduler that is no longer the runtime's has ended with its timers.
  if (scheduler_ && scheduler_ == platform::runtime::Runtime::current().scheduler && _timeOutClear)
    scheduler_->cancel(_timeOutClear);
  _timeOutClear = 0;
}

void RequestManager::onTimeOut() {
  // This timer has already fired, so its id is zeroed first and hideRequest() finds nothing to
  // cancel.
  _timeOutClear = 0;
  hideRequest();
  ResponseErrorManager::getInstance().notice(AssetsManager::getInstance().getLanguage(kTimeOutTextId));
}

}  // namespace app
