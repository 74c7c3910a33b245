#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/CredentialStore.h"

namespace platform::qt {

struct CredentialStoreOptions {
  static constexpr const char* kService = "sorvani";
  static constexpr double kKeychainWaitMs = 3000;
  static constexpr const char* kFileName = "credentials.json";
  // The keyring's service name the secrets are filed under; the secret's name is its key.
  std::string service = kService;
  // How long one call waits for the keyring; a keyring that takes longer counts as none.
  double keychainWaitMs = kKeychainWaitMs;
};

// The secrets of the app in the desktop's keyring (the Secret Service, through
// QtKeychain) when one answers; otherwise in one file of the data folder that only
// the user can read, which one diagnostics line announces. The first call decides
// which of the two serves for the rest of the run, so a run never keeps one secret
// in both. Secrets never reach the diagnostics.
class QtCredentialStore : public runtime::CredentialStore {
 public:
  enum class Backend { Undecided, Keychain, File };

  explicit QtCredentialStore(std::string dataDir, CredentialStoreOptions options = {});
  ~QtCredentialStore() override;
  QtCredentialStore(const QtCredentialStore&) = delete;
  QtCredentialStore& operator=(const QtCredentialStore&) = delete;

  bool write(std::string_view name, std::string_view secret) override;
  std::optional<std::string> read(std::string_view name) override;
  bool remove(std::string_view name) override;

  Backend backend() const { return backend_; }
  // The fallback's file (it exists only while it holds a secret).
  std::string filePath() const;

 private:
  // On the first call: asks the keyring for `name`; a keyring that answers (found or not) serves
  // the run, else the file does.
  void decide(std::string_view name);

  std::string dataDir_;
  CredentialStoreOptions options_;
  Backend backend_ = Backend::Undecided;
};

}  // namespace platform::qt
