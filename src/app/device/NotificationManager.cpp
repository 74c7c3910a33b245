#include "app/device/NotificationManager.h"

#include <exception>
#include <stdexcept>

#include "app/core/Data.h"
#include "app/device/NativeServiceConfig.h"
#include "app/device/Nimbro.h"
#include "app/themes/AssetsManager.h"
#include "app/utils/Log.h"
#include "app/utils/MvcEventDispatcher.h"

namespace app {
namespace {

NotificationManager* instance = nullptr;

std::unique_ptr<NotificationManager>& holder() {
  static std::unique_ptr<NotificationManager> h;
  return h;
}

}  // namespace

NotificationManager& NotificationManager::getInstance() {
  if (!instance) holder() = std::make_unique<NotificationManager>();
  return *instance;
}

bool NotificationManager::exists() { return instance != nullptr; }

void NotificationManager::resetForTests() { holder().reset(); }

NotificationManager::NotificationManager() {
  if (instance) throw std::logic_error("Error:Singleton Class");
  instance = this;
  try {
    // The id is read before any server request, so the first login already carries it.
    Data::getInstance().appData.deviceID = Nimbro::getInstance().init();
    startNotification();
    auto channel = MvcEventDispatcher::getInstance(NativeServiceConfig::APP_MAIN);
    channel->addEventListener(NativeServiceConfig::STOP_NOTIFICATION, this, &NotificationManager::onStopRequest);
    channel_ = channel;
  } catch (const std::exception& e) {
    Log::print(*this, e.what());
  }
}

NotificationManager::~NotificationManager() {
  if (auto channel = channel_.lock()) channel->removeListenersOf(this);
  if (instance == this) instance = nullptr;
}

void NotificationManager::startNotification() {
  try {
    const std::string title = AssetsManager::getInstance().getLanguage(kTitleTextId);
    Log::print(*this, Nimbro::getInstance().startService(title, pushServerAddress));
  } catch (const std::exception& e) {
    Log::print(*this, e.what());
  }
}

void NotificationManager::stopNotification(platform::display::Event*) {
  try {
    Log::print(*this, Nimbro::getInstance().stopService());
  } catch (const std::exception& e) {
    Log::print(*this, e.what());
  }
}

}  // namespace app
