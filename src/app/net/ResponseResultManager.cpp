#include "app/net/ResponseResultManager.h"

#include "app/utils/Log.h"
#include "app/utils/Singleton.h"

namespace app {

ResponseResultManager& ResponseResultManager::getInstance() { return Singleton<ResponseResultManager>::get(); }

ResponseResultManager::ResponseResultManager() {
  Singleton<ResponseResultManager>::claim(this, "Singleton Class");
}

ResponseResultManager::~ResponseResultManager() { Singleton<ResponseResultManager>::release(this); }

void ResponseResultManager::setResult(const platform::runtime::Value& data) {
  if (!data.isObject()) return;
  // The server announces these; the client has no use for them yet, so they are only noted.
  if (data.has("changes")) Log::print("ResponseResultManager", "changes", data.get("changes"));
  if (data.get("tips").isArray()) Log::print("ResponseResultManager", "tips", data.get("tips"));
  if (const auto notify = data.get("notify"); notify.isString() && !notify.asString().empty())
    Log::print("ResponseResultManager", "notify", notify);
}

}  // namespace app
