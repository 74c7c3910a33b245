#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/runtime/AppQuery.h"

namespace platform::qt {

// A desktop has no registry of the phone's apps: the app schemes taken as
// installed are a setting (none by default). Web addresses can always be
// opened, by the desktop's browser.
class DesktopAppQuery : public runtime::AppQuery {
 public:
  explicit DesktopAppQuery(const std::vector<std::string>& installedSchemes);
  bool canOpen(const std::string& url) override;

 private:
  std::set<std::string> installed_;
};

}  // namespace platform::qt
