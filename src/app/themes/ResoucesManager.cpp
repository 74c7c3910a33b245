#include "app/themes/ResoucesManager.h"

#include <algorithm>

#include "app/mvc/BaseMediator.h"
#include "app/net/ServiceList.h"
#include "app/themes/MyAssetManager.h"
#include "app/utils/Log.h"
#include "app/utils/Singleton.h"
#include "platform/display/Texture.h"
#include "platform/runtime/WebAddress.h"

namespace app {

ResoucesManager& ResoucesManager::getInstance() { return Singleton<ResoucesManager>::get(Token{}); }

ResoucesManager::ResoucesManager(Token) { Singleton<ResoucesManager>::claim(this); }

ResoucesManager::~ResoucesManager() { Singleton<ResoucesManager>::release(this); }

void ResoucesManager::setAssets(std::shared_ptr<MyAssetManager> loader) { assets_ = std::move(loader); }

std::string ResoucesManager::getBriefName(std::string_view path) {
  std::string name(path);
  const std::string server = ServiceList::SERVER_IP();
  if (const auto at = name.find(server); at != std::string::npos) name.erase(at, server.size());
  if (const auto dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
  std::replace(name.begin(), name.end(), '/', '_');
  return name;
}

void ResoucesManager::setData(TextureSetter setFun, std::string_view name, bool isCache, Next next) {
  if (name.find('.') == std::string_view::npos) return;

  const std::string brief = getBriefName(name);
  if (assets_) {
    if (auto texture = assets_->getLoadedTexture(brief)) {
      if (setFun) setFun(texture);
      if (next) next();
      return;
    }
  }
  // While requests are off the mark is ignored: the failure may have been the network's.
  const bool marked = BaseMediator::can_request && ioErrorDict.contains(brief);
  if (marked || !assets_) {
    if (next) next();
    return;
  }

  std::string url;
  if (platform::runtime::isWebAddress(name)) {
    url = std::string(name);
  } else if (platform::runtime::schemeOf(name).empty()) {
    url = ServiceList::SERVER_IP() + std::string(ServiceList::SERVER_IMG_URL) + std::string(name);
    Log::print("ResoucesManager", url);
  } else {
    // Names come from server replies: any other scheme (file:, data:, ...) is never opened.
    Log::print("ResoucesManager", "refused picture address", std::string(name));
    if (next) next();
    return;
  }
  assets_->loadMyTexture(std::move(url), std::move(setFun), isCache, std::move(next));
}

void ResoucesManager::initCache(const std::function<void()>& endHandler) {
  if (endHandler) endHandler();
}

}  // namespace app
