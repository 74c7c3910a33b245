#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/SocialShare.h"

namespace platform::testing {

// A sharing service that records what it is told; the test ends each share
// (oldest first) with the outcome it wants.
class FakeSocialShare : public runtime::SocialShare {
 public:
  struct Shared {
    int platform;
    runtime::Value content;
  };

  void open(const std::string& appKey, bool statistics) override;
  void configurePlatform(int platform, const runtime::Value& settings) override;
  void setHandlers(Handlers handlers) override { handlers_ = std::move(handlers); }
  void share(int platform, const runtime::Value& content) override;

  // End the oldest share still open; false when none is.
  bool complete(const runtime::Value& result = {});
  bool fail(const runtime::Value& error = {});
  bool cancel();

  bool isOpen() const { return open_; }
  const std::string& appKey() const { return appKey_; }
  bool statistics() const { return statistics_; }
  const std::map<int, runtime::Value>& platforms() const { return platforms_; }
  const std::vector<Shared>& shares() const { return shares_; }
  std::size_t openShares() const { return waiting_.size(); }

 private:
  bool takeWaiting(int& platform);

  bool open_ = false;
  std::string appKey_;
  bool statistics_ = false;
  std::map<int, runtime::Value> platforms_;
  Handlers handlers_;
  std::vector<Shared> shares_;
  std::deque<int> waiting_;
};

}  // namespace platform::testing
