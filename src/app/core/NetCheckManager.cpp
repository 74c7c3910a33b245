/*
 * Turns the network probe's reports into the app's online or offline state. The constructor
 * registers a listener for one report and starts the probe; that report picks the data store,
 * starts the UI and takes down the start-up picture. Later checks go through checkNet, whose own
 * listener only switches can_request and, on failure, saves the data and runs the caller's
 * functions.
 */
#include "app/core/NetCheckManager.h"

#include <utility>

#include "app/core/AppConfig.h"
#include "app/core/Data.h"
#include "app/core/StageManager.h"
#include "app/core/UIManager.h"
#include "app/model/GameData.h"
#include "app/mvc/BaseMediator.h"
#include "app/expand/InitLoading.h"
#include "app/utils/BindUtils.h"
#include "app/utils/LocalStoreManager.h"
#include "app/utils/Log.h"
#include "app/utils/Singleton.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/StartupTrace.h"

namespace app {

NetCheckManager& NetCheckManager::getInstance() { return Singleton<NetCheckManager>::get(); }

NetCheckManager* NetCheckManager::existing() { return Singleton<NetCheckManager>::current(); }

NetCheckManager::Hooks& NetCheckManager::hooks() { return Singleton<Hooks>::get(); }

NetCheckManager::NetCheckManager() {
  Singleton<NetCheckManager>::claim(this, kSingletonError.data());
  probe_ = platform::runtime::Runtime::current().probe;
  if (!probe_) {
    Log::print("NetCheckManager", "no network probe; the start waits for none");
    return;
  }
  startListener_ = probe_->addStatusListener(
      [this](bool available, std::string_view code) { onStartReport(available, code); });
  probe_->start();
}

NetCheckManager::~NetCheckManager() {
  // The pointers are compared before probe_ is used, so listeners are removed only while the
  // runtime still holds the same probe.
  if (probe_ && platform::runtime::Runtime::current().probe == probe_) {
    if (startListener_) probe_->removeStatusListener(startListener_);
    if (reCheckListener_) probe_->removeStatusListener(reCheckListener_);
  }
  Singleton<NetCheckManager>::release(this);
}

void NetCheckManager::onStartReport(bool available, std::string_view code) {
  // Dropping the listener makes the start-up run once: reports from later checks no longer reach
  // this method, and the zeroed id tells the destructor there is nothing to remove.
  probe_->removeStatusListener(startListener_);
  startListener_ = 0;
  started_ = true;
  Data& data = Data::getInstance();
  if (!available) {
    BaseMediator::can_request = false;
    const Value saved = Data::readSavedCopy();
    data.gameData = GameData::getInstanceByObject(saved);
  } else {
    BaseMediator::can_request = true;
    // Online, an existing store is kept; the offline branch always replaces it with the saved
    // copy.
    if (!data.gameData) data.initGameData();
  }

  // Setters bound to the store made at start would hear nothing from its replacement.
  BindUtils::allUnbind();
  Log::print("NetCheckManager", std::string(code));
  platform::runtime::StartupTrace::mark("probe");
  if (data.appData.isApp() && !data.appData.isWindows() && hooks().startLocation) hooks().startLocation();
  // The UI starts only after can_request and gameData are settled and old bindings are gone.
  UIManager::getInstance().start();
  InitLoading::hide(true);
  StageManager::getInstance().removeStartBgHandler();
}

void NetCheckManager::checkNet(Value timeOutFunVector) {
  _timeOutFunVector = std::move(timeOutFunVector);
  if (!probe_) return;
  // A second call before the report reuses the pending listener; registering another would
  // overwrite the id needed to remove the first.
  if (!reCheckListener_)
    reCheckListener_ = probe_->addStatusListener([this](bool available, std::string_view code) {
      Log::print("NetCheckManager", "checked again:", std::string(code));
      onReCheckReport(available);
    });
  probe_->start();
}

void NetCheckManager::onReCheckReport(bool available) {
  probe_->removeStatusListener(reCheckListener_);
  reCheckListener_ = 0;
  // Taken now: a function of the list may lead to another check, with a list of its own.
  const Value functions = std::exchange(_timeOutFunVector, Value::null());
  if (available) {
    BaseMediator::can_request = true;
    return;
  }
  BaseMediator::can_request = false;
  if (Data::getInstance().gameData) Data::getInstance().saveGameData();
  // Runs last, so the functions already see requests switched off; a null list runs nothing.
  if (functions.isArray())
    for (const Value& fun : functions.items()) fun({});
}

}  // namespace app
