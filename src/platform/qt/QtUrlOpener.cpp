/*
 * Sorts an address by its scheme and hands only http and https addresses that pass two checks to a
 * launcher. open() asks routeOf() for the route, calls the launcher for Browser alone, and writes
 * a diagnostic line whenever it returns false. The launcher's own answer decides the result, so
 * true means the system took the address, not that a page was shown.
 */
#include "platform/qt/QtUrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/runtime/Diagnostics.h"
#include "platform/runtime/WebAddress.h"

namespace platform::qt {

QtUrlOpener::Route QtUrlOpener::routeOf(std::string_view url) {
  const std::string scheme = runtime::schemeOf(url);
  if (scheme == "http" || scheme == "https") {
    const QUrl parsed(QString::fromUtf8(url.data(), qsizetype(url.size())), QUrl::StrictMode);
    // Both checks must agree: the runtime's rule for web addresses and Qt's strict parse, which
    // rejects malformed input instead of repairing it.
    return runtime::isWebAddress(url) && parsed.isValid() && !parsed.host().isEmpty() ? Route::Browser
                                                                                         : Route::Refused;
  }
  if (scheme == "tel") return Route::Dialler;
  return scheme.empty() ? Route::Refused : Route::OtherApp;
}

QtUrlOpener::QtUrlOpener(Launcher launch) : launch_(std::move(launch)) {
  if (!launch_)
    launch_ = [](const std::string& url) {
      return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
    };
}

bool QtUrlOpener::open(const std::string& url) {
  switch (routeOf(url)) {
    case Route::Browser:
      if (launch_(url)) return true;
      runtime::writeDiagnostic("url opener: the desktop could not open its browser");
      return false;
    case Route::Dialler:
      runtime::writeDiagnostic("url opener: there is no phone dialler on this desktop");
      return false;
    case Route::OtherApp:
      runtime::writeDiagnostic("url opener: no app on this desktop opens \"" + runtime::schemeOf(url) + ":\" addresses");
      return false;
    case Route::Refused:
      break;
  }
  runtime::writeDiagnostic("url opener: refused an address that is not well formed");
  return false;
}

}  // namespace platform::qt
