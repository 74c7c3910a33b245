#pragma once

#include <string>

namespace app {

// The weibo share link of what WebShareContent holds, built anew at each read;
// every value is percent-encoded as a URL query value, so "&", "#" and blanks
// in a title reach the share page whole.
class SinaShare {
 public:
  // The weibo web-share service: scheme and host (a setting).
  static inline std::string weiboShareBaseUrl = "https://service.weibo.com";
  // The club's weibo account id, decimal digits (a setting).
  static inline std::string weiboRelatedUid = "2803301701";

  static std::string url();
};

}  // namespace app
