#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::runtime {

// The device's store of secrets (session keys), kept apart from the ordinary
// local store so that they are never written in the clear. Each secret is a text
// under a name of the app's choosing. The calls answer at once: a backend that
// talks to a keyring service waits for it inside the call.
class CredentialStore {
 public:
  virtual ~CredentialStore() = default;

  // Stores the secret under the name, replacing what was there; false when it could not be kept.
  virtual bool write(std::string_view name, std::string_view secret) = 0;
  // The secret under the name; nothing when none is stored (or the store cannot be read).
  virtual std::optional<std::string> read(std::string_view name) = 0;
  // Forgets the secret under the name; true when none is stored afterwards.
  virtual bool remove(std::string_view name) = 0;
};

}  // namespace platform::runtime
