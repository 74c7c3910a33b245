#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/CredentialStore.h"

namespace platform::testing {

// The credential store kept in memory for tests. It counts the calls that change it, and
// can be told to refuse writes, as a full disk or a keyring that says no would.
class FakeCredentialStore final : public runtime::CredentialStore {
 public:
  // While set, write fails and the secret under the name stays as it was; remove still works.
  bool refuseWrites = false;
  // While set, every call fails, as a locked keyring's do.
  bool locked = false;

  bool write(std::string_view name, std::string_view secret) override;
  std::optional<std::string> read(std::string_view name) override;
  bool remove(std::string_view name) override;

  // Calls of write, refused ones included, and of remove.
  int writes() const { return writes_; }
  int removes() const { return removes_; }
  // What the store holds, by name.
  const std::map<std::string, std::string, std::less<>>& secrets() const { return secrets_; }
  std::map<std::string, std::string, std::less<>>& secrets() { return secrets_; }
  // The secret under the name, read without counting as a call.
  std::optional<std::string> secret(std::string_view name) const;

 private:
  std::map<std::string, std::string, std::less<>> secrets_;
  int writes_ = 0;
  int removes_ = 0;
};

}  // namespace platform::testing
