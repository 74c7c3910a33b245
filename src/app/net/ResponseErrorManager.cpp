/*
 * Turns network failures and a reply's error object into notices, panels and screen changes.
 * Service calls netError when a request fails; for an error reply ResponseManager calls
 * businessError and then afterResult, so the result function has run before a login panel or the
 * garage opens. Daysign texts, which also come from ResponseManager, keep state between replies:
 * the last text shown, one waiting text and a subscription to the closing of the top pop-up.
 * Panels are reached through hooks that may be unset, so they are tested before the call.
 */
#include "app/net/ResponseErrorManager.h"

#include "app/core/IMainUI.h"
#include "app/core/UIManager.h"
#include "app/enum/ScreenName.h"
#include "app/expand/Alert.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/expand/BottomTip.h"
#include "app/expand/GamePopUpManager.h"
#include "app/expand/IBasePopUpContentManager.h"
#include "app/expand/InitLoading.h"
#include "app/mvc/BaseMediator.h"
#include "app/net/MonitorManager.h"
#include "app/net/RequestManager.h"
#include "app/net/ServiceList.h"
#include "app/net/ResponseManager.h"
#include "app/themes/AssetsManager.h"
#include "app/utils/Log.h"
#include "app/utils/Singleton.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Scheduler.h"

namespace app {
namespace {

// A value that is not a string becomes the empty text, so one empty() test covers mistyped and
// blank fields alike.
std::string nonEmptyText(const platform::runtime::Value& v) { return v.isString() ? v.asString() : std::string(); }

// Gives the empty text while there is no main UI or no navigator; afterResult then treats it as
// being on another screen.
std::string activeMainScreenId() {
  const IMainUI* ui = UIManager::getInstance().mainUI();
  const BaseScreenNavigator* navigator = ui ? ui->navigator() : nullptr;
  return navigator ? navigator->activeScreenID() : std::string();
}

}  // namespace

ResponseErrorManager& ResponseErrorManager::getInstance() { return Singleton<ResponseErrorManager>::get(); }

ResponseErrorManager::ResponseErrorManager() {
  Singleton<ResponseErrorManager>::claim(this, "Singleton Class");
}

ResponseErrorManager::~ResponseErrorManager() { Singleton<ResponseErrorManager>::release(this); }

void ResponseErrorManager::netError(const platform::runtime::HttpError& event,
                                    const std::shared_ptr<MonitorNetVO>& monitor) {
  // With requests off a refused connection fails well within the 500 ms time-out: the
  // busy indicator goes, but the time-out runs on, so the member is still told.
  if (BaseMediator::can_request)
    RequestManager::getInstance().hideRequest();
  else
    hideBusy();
  auto& scheduler = *platform::runtime::Runtime::current().scheduler;
  // Both stamps are taken here because addMonitor, which sets the completion time of a parsed
  // reply, is not reached on this path.
  if (monitor) {
    monitor->responeDate = scheduler.now();
    monitor->setResponeString(ResponseManager::keptReply(monitor->action.value_or(""), event.received));
    monitor->clintCompleteData = scheduler.now();
    ResponseManager::fileLater(monitor);
  }
  Log::print("ResponseErrorManager",
             event.kind == platform::runtime::HttpErrorKind::Security ? "[securityError]" : "[ioError]",
             monitor && monitor->action ? *monitor->action : std::string(monitor ? monitor->requestURL : ""),
             event.status, event.message);
}

void ResponseErrorManager::businessError(const Value& error, const std::shared_ptr<MonitorNetVO>&,
                                         const ResultFun& resultFun, const Value& data) {
  // This is `Msg` with a capital, a different key from the `msg` that afterResult shows; an error
  // carrying both gives two notices. It comes before resultFun, so the text is shown even if that
  // function throws.
  if (const std::string msg = nonEmptyText(error.get("Msg")); !msg.empty()) notice(msg);
  if (resultFun) resultFun(false, data);
}

void ResponseErrorManager::afterResult(std::string_view action, const Value& error) {
  const std::string debug = nonEmptyText(error.get("debug"));
  // The action is stored before the panel opens, so that it is already there when the login
  // completes.
  if (debug == ResponseManager::NEEDLOGIN) {
    rememberAction(std::string(action));
    if (hooks.showLoginPanel) hooks.showLoginPanel();
  }
  if (debug == ResponseManager::NEED_CONSIGNEE && hooks.showConsigneePanel) hooks.showConsigneePanel({});
  // The action alone decides here: an error of this action leads to the garage whatever `debug`
  // says, even when a panel was opened above.
  if (action == ServiceList::CAR_LISTS) {
    if (activeMainScreenId() == ScreenName::MY_CARPORT_SCREEN) {
      if (hooks.selectGarageAddCarTab) hooks.selectGarageAddCarTab();
    } else {
      // The garage's screen data is the index of the tab it opens on: 1 is the add-car tab.
      UIManager::getInstance().showScreen(std::string(ScreenName::MY_CARPORT_SCREEN), Value(1));
    }
    notice(AssetsManager::getInstance().getLanguage(kNoCarTextId));
  }
  if (const std::string msg = nonEmptyText(error.get("msg")); !msg.empty()) notice(msg);
}

void ResponseErrorManager::notice(const std::string& text) const { BottomTip::show(text); }

void ResponseErrorManager::showBusy(double maskAlpha) const { InitLoading::show(true, maskAlpha); }

void ResponseErrorManager::hideBusy() const { InitLoading::hide(true); }

void ResponseErrorManager::alert(const std::string& text) const { Alert::show(text); }

void ResponseErrorManager::daysign(const std::string& text) {
  // With "A" shown last, another "A" ends here, and a "B" that is already waiting keeps its place.
  if (text == shownDaysign_) return;
  const auto& box = Alert::instance();
  // The box counts as a daysign only while it is popped up and still holds the last daysign text;
  // a box with other text is left alone like a question.
  const bool daysignOnShow = !shownDaysign_.empty() && box && GamePopUpManager::isPopUp(box.get()) &&
                             box->text() == shownDaysign_;
  const auto& top = UIManager::getInstance().topPopUpContentManager();
  if (top && top->hasContent() && !daysignOnShow) {
    // Replacing it would take the member's answer away from the question on show.
    waitingDaysign_ = text;
    // Example: a question is open and "B" subscribes; then "C" arrives, replaces "B" as the
    // waiting text and finds the subscription active. Closing the question shows "C" alone.
    if (!closeWait_.active())
      closeWait_ = top->addEventListener(platform::display::Event::CLOSE, [this](platform::display::Event&) {
        // After the closing has run its course, so that a callback of the closed box goes first.
        platform::runtime::Runtime::current().scheduler->setTimeout(
            0, platform::base::guard(lifetime_, [this] { showWaitingDaysign(); }));
      });
    return;
  }
  shownDaysign_ = text;
  alert(text);
}

void ResponseErrorManager::showWaitingDaysign() {
  // Two close events before the timer runs would queue two calls; the first takes the text and the
  // second ends here.
  if (!waitingDaysign_) return;
  // Moving the string out leaves the optional engaged, hence the explicit reset. Both members are
  // cleared before daysign runs, since another pop-up may have opened meanwhile: the text then
  // waits again, with a new subscription on whichever manager is on top.
  const std::string text = std::move(*waitingDaysign_);
  waitingDaysign_.reset();
  closeWait_.reset();
  daysign(text);
}

void ResponseErrorManager::rememberAction(const std::string& action) const {
  if (hooks.rememberAction) hooks.rememberAction(action);
}

void ResponseErrorManager::clearRememberedAction() const {
  if (hooks.clearRememberedAction) hooks.clearRememberedAction();
}

}  // namespace app
