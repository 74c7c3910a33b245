#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/runtime/UrlOpener.h"

namespace platform::qt {

// Opens web addresses in the desktop's browser. A desktop has no dialler and
// none of the phone's apps, so "tel:" and other schemes are logged (by scheme
// only: such addresses may carry the member's data) and reported as not opened;
// anything that is no well-formed address is refused.
class QtUrlOpener : public runtime::UrlOpener {
 public:
  enum class Route { Browser, Dialler, OtherApp, Refused };
  // Hands a web address to the system; true when it took it.
  using Launcher = std::function<bool(const std::string& url)>;

  // Where an address would go on this desktop.
  static Route routeOf(std::string_view url);

  // The launcher defaults to the desktop's own (QDesktopServices).
  explicit QtUrlOpener(Launcher launch = {});

  bool open(const std::string& url) override;

 private:
  Launcher launch_;
};

}  // namespace platform::qt
