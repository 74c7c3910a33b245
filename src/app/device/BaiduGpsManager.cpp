#include "app/device/BaiduGpsManager.h"

#include <cmath>
#include <stdexcept>

#include "app/core/Data.h"
#include "app/device/GpsMapEvent.h"
#include "app/device/LocGpsBaiDu.h"
#include "app/model/GameData.h"
#include "platform/runtime/Value.h"

namespace app {
namespace {

BaiduGpsManager* instance = nullptr;

std::unique_ptr<BaiduGpsManager>& holder() {
  static std::unique_ptr<BaiduGpsManager> h;
  return h;
}

}  // namespace

BaiduGpsManager& BaiduGpsManager::getInstance() {
  if (!instance) holder() = std::make_unique<BaiduGpsManager>();
  return *instance;
}

bool BaiduGpsManager::exists() { return instance != nullptr; }

void BaiduGpsManager::resetForTests() { holder().reset(); }

BaiduGpsManager::BaiduGpsManager() {
  if (instance) throw std::logic_error("Error:Singleton Class");
  instance = this;
  gps_ = std::make_shared<LocGpsBaiDu>();
  gps_->addEventListener(GpsMapEvent::GPS_LOC_EVENT, this, &BaiduGpsManager::onGpsLoc);
  gps_->gpslocfun();
}

BaiduGpsManager::~BaiduGpsManager() {
  gps_->removeListenersOf(this);
  if (instance == this) instance = nullptr;
}

void BaiduGpsManager::onGpsLoc(platform::display::Event& event) {
  auto* fix = dynamic_cast<GpsMapEvent*>(&event);
  const auto& gameData = Data::getInstance().gameData;
  if (!fix || !gameData || gameData->gpsInfo()) return;
  const auto at = fix->infos.find('=');
  auto position = std::make_shared<GPSVO>();
  position->latitude = platform::runtime::Value::stringToNumber(std::string_view(fix->infos).substr(0, at));
  position->longitude = at == std::string::npos
                            ? std::nan("")
                            : platform::runtime::Value::stringToNumber(std::string_view(fix->infos).substr(at + 1));
  gameData->setGpsInfo(std::move(position));
}

}  // namespace app
