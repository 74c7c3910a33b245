/*
 * Answers whether an address can be opened by looking its scheme up in a set built once from the
 * configured names; web addresses are accepted before the set is consulted.
 */
#include "platform/qt/DesktopAppQuery.h"

#include <algorithm>
#include <cctype>

#include "platform/runtime/WebAddress.h"

namespace platform::qt {

DesktopAppQuery::DesktopAppQuery(const std::vector<std::string>& installedSchemes) {
  for (std::string scheme : installedSchemes) {
    // "weixin", "weixin:" and "weixin://" all name the same app.
    while (!scheme.empty() && (scheme.back() == '/' || scheme.back() == ':')) scheme.pop_back();
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (!scheme.empty()) installed_.insert(scheme);
  }
}

bool DesktopAppQuery::canOpen(const std::string& url) {
  if (runtime::isWebAddress(url)) return true;
  const std::string scheme = runtime::schemeOf(url);
  return !scheme.empty() && installed_.contains(scheme);
}

}  // namespace platform::qt
