/*
 * Logs each share for good in one list and queues its platform in another until the test ends it.
 * complete(), fail() and cancel() take the oldest entry and call the matching handler with that
 * platform.
 */
#include "platform/testing/FakeSocialShare.h"

#include "platform/runtime/Diagnostics.h"

namespace platform::testing {

void FakeSocialShare::open(const std::string& appKey, bool statistics) {
  open_ = true;
  appKey_ = appKey;
  statistics_ = statistics;
}

void FakeSocialShare::configurePlatform(int platform, const runtime::Value& settings) {
  // Configuring a platform again replaces its earlier settings.
  platforms_[platform] = settings;
}

void FakeSocialShare::share(int platform, const runtime::Value& content) {
  shares_.push_back({platform, content});
  waiting_.push_back(platform);
}

// Leaves `platform` untouched when nothing waits.
bool FakeSocialShare::takeWaiting(int& platform) {
  if (waiting_.empty()) return false;
  platform = waiting_.front();
  waiting_.pop_front();
  return true;
}

bool FakeSocialShare::complete(const runtime::Value& result) {
  int platform = 0;
  // The share is off the queue before the handler runs, so a handler that shares again adds a new
  // entry. The result is true even with no handler set.
  if (!takeWaiting(platform)) return false;
  if (handlers_.complete) runtime::guarded("share", [&] { handlers_.complete(platform, kShareAction, result); });
  return true;
}

bool FakeSocialShare::fail(const runtime::Value& error) {
  int platform = 0;
  if (!takeWaiting(platform)) return false;
  if (handlers_.error) runtime::guarded("share", [&] { handlers_.error(platform, kShareAction, error); });
  return true;
}

bool FakeSocialShare::cancel() {
  int platform = 0;
  if (!takeWaiting(platform)) return false;
  if (handlers_.cancel) runtime::guarded("share", [&] { handlers_.cancel(platform, kShareAction); });
  return true;
}

}  // namespace platform::testing
