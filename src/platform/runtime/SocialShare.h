#pragma once

#include <functional>
#include <string>

#include "platform/base/Value.h"

namespace platform::runtime {

// A social-sharing service: opened with the app's key, told each target
// platform's settings, then asked to share content to a platform by number.
// Every share ends later, on the loop, in exactly one outcome: complete, error
// or cancel, each with the platform and the action it answers.
class SocialShare {
 public:
  // The action of a share, as the outcomes name it.
  static constexpr int kShareAction = 1;

  struct Handlers {
    std::function<void(int platform, int action, const Value& result)> complete;
    std::function<void(int platform, int action, const Value& error)> error;
    std::function<void(int platform, int action)> cancel;
  };

  virtual ~SocialShare() = default;
  virtual void open(const std::string& appKey, bool statistics) = 0;
  virtual void configurePlatform(int platform, const Value& settings) = 0;
  // Replaces the outcome handlers; a missing one drops that outcome.
  virtual void setHandlers(Handlers handlers) = 0;
  virtual void share(int platform, const Value& content) = 0;
};

}  // namespace platform::runtime
