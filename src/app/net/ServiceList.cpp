/*
 * Builds the club server's addresses by putting fixed relative parts behind one base, which is
 * read from the runtime settings on each call. A picture given as a full web address is the
 * exception and passes through unchanged.
 */
#include "app/net/ServiceList.h"

#include "app/utils/MyStringUtils.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/WebAddress.h"

#ifndef SORVANI_DEFAULT_SERVER
#define SORVANI_DEFAULT_SERVER "https://club.kavlo.com.cn/"
#endif

namespace app {

const std::string_view ServiceList::kDefaultServer = SORVANI_DEFAULT_SERVER;

std::string ServiceList::SERVER_IP() {
  const std::string& setting = platform::runtime::Runtime::current().settings.server;
  // An empty setting counts as not given, so the build default takes its place.
  std::string base(setting.empty() ? kDefaultServer : std::string_view(setting));
  // Relative parts are appended without a separator, so "host/app" has to become "host/app/"
  // first.
  if (!base.ends_with('/')) base += '/';
  return base;
}

std::string ServiceList::apiUrl() { return SERVER_IP() + std::string(SERVER_URL); }

std::string ServiceList::verificationUrl(std::string_view path) {
  return SERVER_IP() + std::string(VERIFICATION_PATH) + std::string(path);
}

std::string ServiceList::pictureUrl(std::string_view pathOrAddress) {
  if (platform::runtime::isWebAddress(pathOrAddress)) return std::string(pathOrAddress);
  return SERVER_IP() + std::string(SERVER_IMG_URL) + std::string(pathOrAddress);
}

// The hash goes through encodeUTF, but the mode is added raw because its own "&" must start a new
// query parameter.
std::string ServiceList::quickLoginUrl(std::string_view formHash, std::string_view mode) {
  return SERVER_IP() + std::string(QUICK_LOGIN_PAGE) + MyStringUtils::getInstance().encodeUTF(formHash) +
         std::string(mode);
}

}  // namespace app
