#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/core/Data.h"
#include "platform/runtime/CredentialStore.h"

namespace app::testing {

// The device's keyring for these tests: secrets by name, and a switch that makes every
// call fail as a locked keyring does.
class TestCredentialStore : public platform::runtime::CredentialStore {
 public:
  bool write(std::string_view name, std::string_view secret) override {
    if (refuse) return false;
    secrets[std::string(name)] = std::string(secret);
    return true;
  }
  std::optional<std::string> read(std::string_view name) override {
    if (refuse) return std::nullopt;
    const auto it = secrets.find(std::string(name));
    if (it == secrets.end()) return std::nullopt;
    return it->second;
  }
  bool remove(std::string_view name) override {
    if (refuse) return false;
    secrets.erase(std::string(name));
    return true;
  }

  std::optional<std::string> passKey() const {
    const auto it = secrets.find(std::string(Data::kPassKeyCredential));
    if (it == secrets.end()) return std::nullopt;
    return it->second;
  }

  std::map<std::string, std::string> secrets;
  bool refuse = false;
};

}  // namespace app::testing
