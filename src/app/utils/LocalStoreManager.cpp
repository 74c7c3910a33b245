#include "app/utils/LocalStoreManager.h"

#include "app/utils/Log.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/Runtime.h"

namespace app {
namespace {

using platform::runtime::LocalStore;
using platform::runtime::LocalStoreAddress;

constexpr std::string_view kName = "LocalStoreManager";

// Every change of the store is on disk before it returns, so a flush is never left
// pending; the operations whose answer is "the flush was left pending" answer this.
constexpr bool kFlushLeftPending = false;

LocalStore* store() { return platform::runtime::Runtime::current().localStore; }

std::string reason(const LocalStore* s) { return s ? s->lastError() : std::string("no local store"); }

}  // namespace

std::string LocalStoreManager::storeName(std::string_view server) {
  const auto at = server.find(CODE);
  if (at == std::string_view::npos) return std::string(server);
  std::string name(server.substr(0, at));
  name += REPLACE_CODE;
  name += server.substr(at + CODE.size());
  return name;
}

bool LocalStoreManager::write(std::string_view server, std::string_view uid, std::string_view module,
                              std::string_view key, const Value& value) {
  const std::string name = storeName(server);
  LocalStore* s = store();
  if (!s || !s->write({name, uid, module, key}, value)) {
    // A read-only store has said once that nothing can be saved; each save need not say it again.
    if (!s || !s->isReadOnly())
      Log::print(kName, "Could not write the value to disk:", name, uid, module, key, reason(s));
    return false;
  }
  Log::print(kName, "Value flushed to disk");
  return true;
}

LocalStoreManager::Value LocalStoreManager::read(std::string_view server, std::string_view uid,
                                                 std::string_view module, std::string_view key) {
  LocalStore* s = store();
  if (!s) return Value::null();
  const std::string name = storeName(server);
  return s->read({name, uid, module, key}).value_or(Value::null());
}

// The name is mapped as write maps it, so that a name with ":" reaches what was written under it.
bool LocalStoreManager::remove(std::string_view server, std::string_view uid, std::string_view module,
                               std::string_view key) {
  LocalStore* s = store();
  if (!s) return false;
  const std::string name = storeName(server);
  const LocalStoreAddress at{name, uid, module, key};
  const std::optional<Value> value = s->read(at);
  if (!value || !value->toBoolean()) return false;
  if (!s->remove(at)) Log::print(kName, "Could not remove the value:", name, uid, module, key, s->lastError());
  return kFlushLeftPending;
}

bool LocalStoreManager::clearServer(std::string_view server) {
  LocalStore* s = store();
  const std::string name = storeName(server);
  if (!s || !s->clear(name)) {
    Log::print(kName, "Could not clear the store:", name, reason(s));
    return false;
  }
  return true;
}

bool LocalStoreManager::clearUid(std::string_view server, std::string_view uid) {
  LocalStore* s = store();
  if (!s) return false;
  const std::string name = storeName(server);
  if (!s->removeUid(name, uid)) Log::print(kName, "Could not clear the uid:", name, uid, s->lastError());
  return kFlushLeftPending;
}

bool LocalStoreManager::clearModule(std::string_view server, std::string_view uid, std::string_view module) {
  LocalStore* s = store();
  if (!s) return false;
  const std::string name = storeName(server);
  if (!s->removeModule(name, uid, module)) {
    Log::print(kName, "Could not clear the module:", name, uid, module, s->lastError());
  }
  return kFlushLeftPending;
}

}  // namespace app
