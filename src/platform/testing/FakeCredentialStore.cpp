/*
 * Keeps secrets in a map behind two failure switches, which are checked on each call, so a test
 * can flip them midway.
 */
#include "platform/testing/FakeCredentialStore.h"

namespace platform::testing {

bool FakeCredentialStore::write(std::string_view name, std::string_view secret) {
  // Counted before the switches are looked at, so refused calls show up too.
  ++writes_;
  if (refuseWrites || locked) return false;
  secrets_.insert_or_assign(std::string(name), std::string(secret));
  return true;
}

std::optional<std::string> FakeCredentialStore::read(std::string_view name) {
  if (locked) return std::nullopt;
  return secret(name);
}

std::optional<std::string> FakeCredentialStore::secret(std::string_view name) const {
  const auto it = secrets_.find(name);
  if (it == secrets_.end()) return std::nullopt;
  return it->second;
}

bool FakeCredentialStore::remove(std::string_view name) {
  ++removes_;
  if (locked) return false;
  // Removing a name that is not there still succeeds.
  if (const auto it = secrets_.find(name); it != secrets_.end()) secrets_.erase(it);
  return true;
}

}  // namespace platform::testing
