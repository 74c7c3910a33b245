/*
 * Turns the location extension's text answer into the position held in the game data. The
 * constructor creates the extension, listens to it and asks for a fix; the answer comes back
 * through onGpsLoc, which parses it and stores a new GPSVO.
 */
#include "app/device/BaiduGpsManager.h"

#include <cmath>

#include "app/core/Data.h"
#include "app/device/GpsMapEvent.h"
#include "app/device/LocGpsBaiDu.h"
#include "app/model/GPSVO.h"
#include "app/model/GameData.h"
#include "app/utils/Singleton.h"
#include "platform/base/Value.h"

namespace app {

BaiduGpsManager& BaiduGpsManager::getInstance() { return Singleton<BaiduGpsManager>::get(); }

bool BaiduGpsManager::exists() { return Singleton<BaiduGpsManager>::current() != nullptr; }

BaiduGpsManager::BaiduGpsManager() {
  Singleton<BaiduGpsManager>::claim(this, "Error:Singleton Class");
  gps_ = std::make_shared<LocGpsBaiDu>();
  // The listener is attached before the request, so an answer given during gpslocfun() itself is
  // not missed.
  gps_->addEventListener(GpsMapEvent::GPS_LOC_EVENT, this, &BaiduGpsManager::onGpsLoc);
  gps_->gpslocfun();
}

BaiduGpsManager::~BaiduGpsManager() {
  Singleton<BaiduGpsManager>::release(this);
}

void BaiduGpsManager::onGpsLoc(platform::display::Event& event) {
  auto* fix = dynamic_cast<GpsMapEvent*>(&event);
  const auto& gameData = Data::getInstance().gameData;
  if (!fix || !gameData || gameData->gpsInfo()) return;
  // For "31.2=121.5" the "=" is at index 4, giving latitude 31.2 and longitude 121.5. Without "=",
  // find gives npos, so substr(0, npos) takes the whole text as latitude and longitude becomes
  // NaN.
  const auto at = fix->infos.find('=');
  auto position = std::make_shared<GPSVO>();
  position->latitude = platform::runtime::Value::stringToNumber(std::string_view(fix->infos).substr(0, at));
  position->longitude = at == std::string::npos
                            ? std::nan("")
                            : platform::runtime::Value::stringToNumber(std::string_view(fix->infos).substr(at + 1));
  gameData->setGpsInfo(std::move(position));
}

}  // namespace app
