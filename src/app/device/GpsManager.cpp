/*
 * Keeps the position in the game data current for as long as the device reports updates. The
 * constructor subscribes to the location service and starts it; each update then reaches onUpdate,
 * which creates the position object once and afterwards changes it in place. Its state is the
 * shared game data, not a copy of its own.
 */
#include "app/device/GpsManager.h"

#include <memory>

#include "app/core/Data.h"
#include "app/model/GPSVO.h"
#include "app/model/GameData.h"
#include "app/utils/Log.h"
#include "app/utils/Singleton.h"
#include "platform/runtime/GeoPositionEvent.h"
#include "platform/runtime/LocationService.h"
#include "platform/runtime/Runtime.h"

namespace app {
namespace {

namespace runtime = platform::runtime;

}  // namespace

GpsManager& GpsManager::getInstance() { return Singleton<GpsManager>::get(); }

bool GpsManager::exists() { return Singleton<GpsManager>::current() != nullptr; }

GpsManager::GpsManager() {
  Singleton<GpsManager>::claim(this, "singletone class");
  auto* service = runtime::Runtime::current().location;
  // Without location support the object still exists and holds the singleton slot, but it listens
  // to nothing.
  if (!service || !service->isSupported()) {
    Log::print(*this, "Geolocation not supported");
    return;
  }
  // A refused position asks for no interval, but what comes anyway is kept.
  if (!service->isMuted()) service->setRequestedUpdateInterval(kUpdateIntervalMs);
  // The subscription is held by lifetime_, which ends it with this object, so the captured this
  // stays valid. It is made before start() so that the first update has a listener.
  lifetime_.hold(service->addEventListener(runtime::GeoPositionEvent::UPDATE, [this](platform::display::Event& e) {
    const auto& fix = static_cast<runtime::GeoPositionEvent&>(e);
    onUpdate(fix.latitude(), fix.longitude());
  }));
  service->start();
}

GpsManager::~GpsManager() { Singleton<GpsManager>::release(this); }

void GpsManager::onUpdate(double latitude, double longitude) {
  const auto& gameData = Data::getInstance().gameData;
  // An update arriving before the game data exists is dropped without a log line; a later one
  // fills the position.
  if (!gameData) return;
  if (const auto& held = gameData->gpsInfo()) {
    // Readers take the held object when they act, so it moves without an announcement.
    held->latitude = latitude;
    held->longitude = longitude;
  } else {
    // The first position goes through setGpsInfo with both coordinates already set, so no reader
    // sees a half-filled object.
    auto position = std::make_shared<GPSVO>();
    position->latitude = latitude;
    position->longitude = longitude;
    gameData->setGpsInfo(std::move(position));
  }
  Log::print(*this, "============经度 : " + runtime::Value::numberToString(longitude),
             "============维度: " + runtime::Value::numberToString(latitude));
}

}  // namespace app
