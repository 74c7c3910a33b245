/*
 * Takes a reply's text through the size check, parsing, the daysign and then the error or the
 * success branch. Text that is too large or not JSON leaves early with a notice and the end of the
 * list; other replies go on to addMonitor and the result hook unless a step throws. Filing and the
 * hook run from the scheduler, after complete has returned.
 */
#include "app/net/ResponseManager.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/net/MonitorManager.h"
#include "app/net/RequestManager.h"
#include "app/net/ResponseErrorManager.h"
#include "app/net/ResponseResultManager.h"
#include "app/net/ServiceList.h"
#include "app/utils/Log.h"
#include "app/utils/MyJson.h"
#include "platform/base/Utf16.h"
#include "app/utils/Singleton.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Scheduler.h"

namespace app {
namespace {

platform::runtime::Scheduler& scheduler() { return *platform::runtime::Runtime::current().scheduler; }

// False while either the game data store or its static tables are missing.
bool staticTablesLoaded() {
  const auto& store = Data::getInstance().gameData;
  return store && store->kStaticVO() != nullptr;
}

}  // namespace

ResponseManager& ResponseManager::getInstance() { return Singleton<ResponseManager>::get(); }

ResponseManager::ResponseManager() {
  Singleton<ResponseManager>::claim(this, "Singleton Class");
}

ResponseManager::~ResponseManager() { Singleton<ResponseManager>::release(this); }

void ResponseManager::complete(std::string_view action, const std::string& event, const ResultFun& resultFun,
                               const std::shared_ptr<MonitorNetVO>& monitor, const std::function<void()>& endList) {
  RequestManager::getInstance().hideRequest();
  ResponseErrorManager& errors = ResponseErrorManager::getInstance();
  // Exactly 8,388,608 bytes (8 << 20) still pass; one more is refused. The log gets the size, not
  // the text.
  if (event.size() > kMaxReplyBytes) {
    Log::print("ResponseManager", "[refused]", action, std::to_string(event.size()) + " bytes");
    errors.notice(std::string(kTooLargeText));
    if (endList) endList();
    return;
  }
  if (monitor) {
    monitor->responeDate = scheduler().now();
    monitor->setResponeString(keptReply(action, event));
  }

  Value data;
  try {
    data = MyJson::parse(event);
  } catch (const std::exception&) {
    // The notice shows a few lines; the rest of a server page is not copied for it (a unit takes
    // at most four bytes, so the first bytes hold every unit kept).
    errors.notice(std::string(kNotJsonText) + platform::base::Utf16::substring(std::string_view(event).substr(0, 4 * kNotJsonShownUnits), 0, kNotJsonShownUnits));
    // A paged list waits for an answer; this one will never come.
    if (endList) endList();
    return;
  }

  if (const Value daysign = data.get("daysign"); daysign.isString() && !daysign.asString().empty())
    errors.daysign(daysign.asString());

  // Presence alone decides, so even a null `error` takes this branch.
  if (data.has("error")) {
    const Value error = data.get("error");
    // The list is told before the result function runs, so an exception there cannot leave it
    // waiting.
    if (endList) endList();
    errors.businessError(error, monitor, resultFun, data);
    errors.afterResult(action, error);
  } else {
    // A login reply leaves the remembered action in place, as that is what gets repeated after the
    // login.
    if (staticTablesLoaded() && action != ServiceList::LOGIN_GET_LOGIN) errors.clearRememberedAction();
    if (resultFun) resultFun(true, data);
  }

  // Comes after the result function has returned, so the completion stamp covers the client's own
  // handling too.
  addMonitor(monitor, data);
  if (data.has("result")) {
    // Error replies reach this as well. The lambda holds its own Value because `data` is gone when
    // the timer fires; 15 ms puts the hook after the filing at 10 ms.
    const Value result = data.get("result");
    scheduler().setTimeout(kResultHookDelayMs, [result] { ResponseResultManager::getInstance().setResult(result); });
  }
}

void ResponseManager::addMonitor(const std::shared_ptr<MonitorNetVO>& monitor, const Value& data) {
  if (!monitor) return;
  // A server time the reply does not carry leaves the record's field as it was.
  if (data.has("in")) monitor->serverGetDateTime = data.get("in").toNumber();
  if (data.has("out")) monitor->serverResponeDateTime = data.get("out").toNumber();
  if (data.has("excl")) monitor->sRuningTime = data.get("excl").toNumber();
  monitor->clintCompleteData = scheduler().now();
  fileLater(monitor);
}

// Shared by the record of a reply, the record of a failure and Service's diagnostics, so `code` is
// hidden in all three.
std::string ResponseManager::keptReply(std::string_view action, std::string_view text) {
  if (action == ServiceList::GENERAL_VERIFICATION) return Log::redactKeys(text, {"code"});
  return std::string(text);
}

void ResponseManager::fileLater(const std::shared_ptr<MonitorNetVO>& monitor) {
  if (!monitor) return;
  // The captured pointer keeps the record alive even if the channel has started a new one for its
  // next send.
  scheduler().setTimeout(kFileDelayMs, [monitor] { MonitorManager::getInstance().addMonitor(monitor); });
}

}  // namespace app
