#pragma once

#include <string>
#include <vector>

namespace app {

// What the weibo share carries; the last values written stay for the run, so a
// share shows what its last caller put here. Reached through getInstance();
// making a second one throws "Singleton not create".
class WebShareContent {
 public:
  // The club forum's web address, the default shared address and site (a setting).
  static inline std::string shareDefaultSiteUrl = "https://bbs.kavlo.com/";

  static WebShareContent& getInstance();

  WebShareContent();
  ~WebShareContent();
  WebShareContent(const WebShareContent&) = delete;
  WebShareContent& operator=(const WebShareContent&) = delete;

  std::string url = shareDefaultSiteUrl;
  std::string title = "Sorvani俱乐部";  // not carried by the share link
  std::string site = shareDefaultSiteUrl;
  std::string desc;                  // the share's default text
  std::string summary;               // the share's title
  std::vector<std::string> pics;     // picture addresses; the first is shared
};

}  // namespace app
