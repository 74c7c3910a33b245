#pragma once

#include <memory>

#include "platform/runtime/SocialShare.h"

namespace platform::runtime {
class Scheduler;
}

namespace platform::qt {

// No social platform's app runs on a desktop: every share is logged and ends,
// on the scheduler's next turn, in the error outcome {"message": "not available"}.
class DesktopSocialShare : public runtime::SocialShare {
 public:
  static constexpr const char* kNotAvailable = "not available";

  explicit DesktopSocialShare(runtime::Scheduler& scheduler);

  void open(const std::string& appKey, bool statistics) override;
  void configurePlatform(int platform, const runtime::Value& settings) override;
  void setHandlers(Handlers handlers) override;
  void share(int platform, const runtime::Value& content) override;

 private:
  runtime::Scheduler& scheduler_;
  // Shared with the outcomes still waiting, which find it gone once the service is.
  std::shared_ptr<Handlers> handlers_;
};

}  // namespace platform::qt
