#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/runtime/AppQuery.h"

namespace platform::testing {

// Answers from the URL schemes a test says are installed (none at first) and
// remembers each address asked about.
class FakeAppQuery : public runtime::AppQuery {
 public:
  bool canOpen(const std::string& url) override;

  void install(const std::string& scheme) { installed_.insert(scheme); }
  void uninstall(const std::string& scheme) { installed_.erase(scheme); }
  const std::vector<std::string>& asked() const { return asked_; }

 private:
  std::set<std::string> installed_;
  std::vector<std::string> asked_;
};

}  // namespace platform::testing
