#include "app/net/ResponseResultManager.h"

#include <memory>
#include <stdexcept>

#include "app/utils/Log.h"

namespace app {
namespace {

ResponseResultManager* instance = nullptr;

std::unique_ptr<ResponseResultManager>& holder() {
  static std::unique_ptr<ResponseResultManager> h;
  return h;
}

}  // namespace

ResponseResultManager& ResponseResultManager::getInstance() {
  if (!instance) holder() = std::make_unique<ResponseResultManager>();
  return *instance;
}

void ResponseResultManager::resetForTests() { holder().reset(); }

ResponseResultManager::ResponseResultManager() {
  if (instance) throw std::logic_error("Singleton Class");
  instance = this;
}

ResponseResultManager::~ResponseResultManager() {
  if (instance == this) instance = nullptr;
}

void ResponseResultManager::setResult(const platform::runtime::Value& data) {
  if (!data.isObject()) return;
  // The server announces these; the client has no use for them yet, so they are only noted.
  if (data.has("changes")) Log::print("ResponseResultManager", "changes", data.get("changes"));
  if (data.get("tips").isArray()) Log::print("ResponseResultManager", "tips", data.get("tips"));
  if (const auto notify = data.get("notify"); notify.isString() && !notify.asString().empty())
    Log::print("ResponseResultManager", "notify", notify);
}

}  // namespace app
