/*
 * Builds the share link from the current WebShareContent by joining an ordered list of key and
 * value pairs behind the base address.
 */
#include "app/expand/share/SinaShare.h"

#include <utility>
#include <vector>

#include "app/expand/share/WebShareContent.h"
#include "app/utils/MyStringUtils.h"

namespace app {

std::string SinaShare::url() {
  const auto& content = WebShareContent::getInstance();
  const std::vector<std::pair<const char*, std::string>> query = {
      {"url", content.url},
      {"type", "button"},
      {"ralateUid", weiboRelatedUid},
      {"language", "zh_cn"},
      {"default_text", content.desc},
      {"title", content.summary},
      {"source", content.site},
      {"pic", content.pics.empty() ? std::string() : content.pics.front()},
  };
  const auto& strings = MyStringUtils::getInstance();
  std::string link = weiboShareBaseUrl + "/share/share.php?";
  bool first = true;
  // Keys are fixed literals and go in as they are. A pair with an empty value is still written, so
  // the link has the same eight keys for every share.
  for (const auto& [key, value] : query) {
    if (!first) link += '&';
    first = false;
    link += key;
    link += '=';
    link += strings.encodeUTF(value);
  }
  return link;
}

}  // namespace app
