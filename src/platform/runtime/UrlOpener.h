#pragma once

#include <string>

namespace platform::runtime {

// Hands an address to the system: web addresses to the outside browser, "tel:"
// to the phone's dialler, other schemes to the app that owns them.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Whether something took the address.
  virtual bool open(const std::string& url) = 0;
};

}  // namespace platform::runtime
