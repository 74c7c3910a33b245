#pragma once

#include <string>

namespace platform::runtime {

// Asks whether an installed app could open an address (an app's URL scheme).
class AppQuery {
 public:
  virtual ~AppQuery() = default;
  virtual bool canOpen(const std::string& url) = 0;
};

}  // namespace platform::runtime
