/*
 * Ties the push service to the app's life: the constructor fetches the device id, starts the
 * service and then subscribes to stop requests. Both start and stop go through Nimbro, whose
 * exceptions are turned into log lines here. The order matters, since a device without an id skips
 * the later steps.
 */
#include "app/device/NotificationManager.h"

#include <exception>

#include "app/core/Data.h"
#include "app/device/NativeServiceConfig.h"
#include "app/device/Nimbro.h"
#include "app/themes/AssetsManager.h"
#include "app/utils/Log.h"
#include "app/utils/MvcEventDispatcher.h"
#include "app/utils/Singleton.h"

namespace app {

NotificationManager& NotificationManager::getInstance() { return Singleton<NotificationManager>::get(); }

bool NotificationManager::exists() { return Singleton<NotificationManager>::current() != nullptr; }

NotificationManager::NotificationManager() {
  // The claim stands outside the try block, so making a second instance throws to the caller and
  // is not merely logged.
  Singleton<NotificationManager>::claim(this, "Error:Singleton Class");
  try {
    // The id is read before any server request, so the first login already carries it.
    Data::getInstance().appData.deviceID = Nimbro::getInstance().init();
    // Catches its own failures, so the stop listener below is added even when the service did not
    // start.
    startNotification();
    auto channel = MvcEventDispatcher::getInstance(NativeServiceConfig::APP_MAIN);
    channel->addEventListener(NativeServiceConfig::STOP_NOTIFICATION, this, &NotificationManager::onStopRequest);
    channel_ = channel;
  } catch (const std::exception& e) {
    // The constructor still completes here, so the instance exists and
    // NativeServiceManager::start() will not make it again.
    Log::print(*this, e.what());
  }
}

NotificationManager::~NotificationManager() {
  Singleton<NotificationManager>::release(this);
}

void NotificationManager::startNotification() {
  try {
    const std::string title = AssetsManager::getInstance().getLanguage(kTitleTextId);
    Log::print(*this, Nimbro::getInstance().startService(title, pushServerAddress));
  } catch (const std::exception& e) {
    Log::print(*this, e.what());
  }
}

// The event is not read, which lets a direct call without an argument do the same as a stop
// request.
void NotificationManager::stopNotification(platform::display::Event*) {
  try {
    Log::print(*this, Nimbro::getInstance().stopService());
  } catch (const std::exception& e) {
    Log::print(*this, e.what());
  }
}

}  // namespace app
