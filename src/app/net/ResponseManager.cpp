#include "app/net/ResponseManager.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/net/MonitorManager.h"
#include "app/net/RequestManager.h"
#include "app/net/ResponseErrorManager.h"
#include "app/net/ResponseResultManager.h"
#include "app/net/ServiceList.h"
#include "app/utils/MyJson.h"
#include "app/utils/Singleton.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Scheduler.h"

namespace app {
namespace {

platform::runtime::Scheduler& scheduler() { return *platform::runtime::Runtime::current().scheduler; }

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
  if (monitor) {
    monitor->responeDate = scheduler().now();
    monitor->setResponeString(event);
  }
  ResponseErrorManager& errors = ResponseErrorManager::getInstance();

  Value data;
  try {
    data = MyJson::parse(event);
  } catch (const std::exception&) {
    errors.notice(std::string(kNotJsonText) + event);
    // A paged list waits for an answer; this one will never come.
    if (endList) endList();
    return;
  }

  if (const Value daysign = data.get("daysign"); daysign.isString() && !daysign.asString().empty())
    errors.daysign(daysign.asString());

  if (data.has("error")) {
    const Value error = data.get("error");
    if (endList) endList();
    errors.businessError(error, monitor, resultFun, data);
    errors.afterResult(action, error);
  } else {
    if (staticTablesLoaded() && action != ServiceList::LOGIN_GET_LOGIN) errors.clearRememberedAction();
    if (resultFun) resultFun(true, data);
  }

  addMonitor(monitor, data);
  if (data.has("result")) {
    const Value result = data.get("result");
    scheduler().setTimeout(kResultHookDelayMs, [result] { ResponseResultManager::getInstance().setResult(result); });
  }
}

void ResponseManager::addMonitor(const std::shared_ptr<MonitorNetVO>& monitor, const Value& data) {
  if (!monitor) return;
  if (data.has("in")) monitor->serverGetDateTime = data.get("in").toNumber();
  if (data.has("out")) monitor->serverResponeDateTime = data.get("out").toNumber();
  if (data.has("excl")) monitor->sRuningTime = data.get("excl").toNumber();
  monitor->clintCompleteData = scheduler().now();
  fileLater(monitor);
}

void ResponseManager::fileLater(const std::shared_ptr<MonitorNetVO>& monitor) {
  if (!monitor) return;
  scheduler().setTimeout(kFileDelayMs, [monitor] { MonitorManager::getInstance().addMonitor(monitor); });
}

}  // namespace app
