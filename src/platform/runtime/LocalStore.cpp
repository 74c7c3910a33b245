#include "platform/runtime/LocalStore.h"

#include <stdexcept>
#include <utility>

#include "platform/runtime/Diagnostics.h"

namespace platform::runtime {

std::optional<Value> LocalStore::read(const LocalStoreAddress& at) {
  std::optional<std::string> text = readText(at);
  if (!text) return std::nullopt;
  try {
    return Value::parse(*text);
  } catch (const std::runtime_error& e) {
    // A damaged entry reads as missing; the line says which one so that it can be found.
    fail(std::string("stored value is not JSON: ") + e.what());
    writeDiagnostic("local store: unreadable entry " + std::string(at.store) + "/" + std::string(at.uid) + "/" +
                    std::string(at.module) + "/" + std::string(at.key) + ": " + e.what());
    return std::nullopt;
  }
}

bool LocalStore::write(const LocalStoreAddress& at, const Value& value) {
  std::string json;
  try {
    json = value.stringify();
  } catch (const std::runtime_error& e) {
    // A value that holds itself has no JSON form; the stored copy stays as it was.
    return fail(e.what());
  }
  return writeText(at, json);
}

bool LocalStore::fail(std::string reason) {
  lastError_ = std::move(reason);
  return false;
}

}  // namespace platform::runtime
