#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Value.h"

namespace platform::runtime {

// Where one entry lives: a named store, and in it a uid, a module and a key.
struct LocalStoreAddress {
  std::string_view store;
  std::string_view uid;
  std::string_view module;
  std::string_view key;
};

// The device's persistent object store: named stores of values kept from one run
// to the next, addressed by (store, uid, module, key). Values are kept in their
// JSON form, so a read gives a fresh plain copy: functions and shared C++ objects
// are left out of objects (null in arrays), NaN and infinities become null.
//
// Every change reaches the disk before the call returns, or fails as a whole and
// leaves the previous contents; nothing is ever left pending. A change answers true
// only when it was written, and lastError() tells why the latest one was not.
class LocalStore {
 public:
  virtual ~LocalStore() = default;

  // The value at the address; nothing when it was never written or cannot be read.
  std::optional<Value> read(const LocalStoreAddress& at);
  // Stores the value at the address, replacing what was there.
  bool write(const LocalStoreAddress& at, const Value& value);

  // Deletes one entry, everything under a uid, everything under a module of a uid,
  // or a whole store. Deleting what is not there is a successful change.
  virtual bool remove(const LocalStoreAddress& at) = 0;
  virtual bool removeUid(std::string_view store, std::string_view uid) = 0;
  virtual bool removeModule(std::string_view store, std::string_view uid, std::string_view module) = 0;
  virtual bool clear(std::string_view store) = 0;

  // True once the store is known to take no changes (it has said so once); every change fails.
  virtual bool isReadOnly() const { return false; }

  // Why the latest failed operation failed (kept until the next failure).
  const std::string& lastError() const { return lastError_; }

 protected:
  // The stored JSON text at the address; nothing when absent or unreadable.
  virtual std::optional<std::string> readText(const LocalStoreAddress& at) = 0;
  virtual bool writeText(const LocalStoreAddress& at, const std::string& json) = 0;

  // Records the reason of a failure and gives false, for `return fail(...)`.
  bool fail(std::string reason);

 private:
  std::string lastError_;
};

}  // namespace platform::runtime
