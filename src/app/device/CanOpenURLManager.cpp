/*
 * Answers CAN_OPEN_URL requests by handing the member over to the companion app. The handler
 * builds the launch address from the VIN in the shared game data, then asks the platform whether
 * the app's scheme can be opened. If so it opens the address at once; otherwise an alert offers
 * the download page, and the user's choice arrives later in a guarded closure.
 */
#include "app/device/CanOpenURLManager.h"

#include "app/core/Data.h"
#include "app/device/NativeServiceConfig.h"
#include "app/model/GameData.h"
#include "app/model/RoleVO.h"
#include "app/utils/Log.h"
#include "app/utils/MvcEventDispatcher.h"
#include "app/utils/MyStringUtils.h"
#include "app/utils/Singleton.h"
#include "platform/runtime/AppQuery.h"
#include "platform/runtime/Dialogs.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/UrlOpener.h"

namespace app {
namespace {

namespace runtime = platform::runtime;

// The logged-in member's car VIN; empty when there is none.
std::string memberVin() {
  const auto& gameData = Data::getInstance().gameData;
  if (!gameData || !gameData->roleVO()) return {};
  return gameData->roleVO()->carvin.value_or(std::string());
}

}  // namespace

CanOpenURLManager& CanOpenURLManager::getInstance() { return Singleton<CanOpenURLManager>::get(); }

bool CanOpenURLManager::exists() { return Singleton<CanOpenURLManager>::current() != nullptr; }

CanOpenURLManager::CanOpenURLManager() {
  // Claiming comes first, so a second instance throws before it can listen on the channel and
  // answer requests twice.
  Singleton<CanOpenURLManager>::claim(this, "error:singleton class");
  auto channel = MvcEventDispatcher::getInstance(NativeServiceConfig::APP_MAIN);
  channel->addEventListener(NativeServiceConfig::CAN_OPEN_URL, this, &CanOpenURLManager::onCanOpenUrl);
  channel_ = channel;
}

CanOpenURLManager::~CanOpenURLManager() {
  Singleton<CanOpenURLManager>::release(this);
}

std::string CanOpenURLManager::companionAddress(std::string_view vin) {
  // An empty VIN still gives a complete query: "?accessToken=&thirdAccount=sorvani".
  return companionAppUrl + "?accessToken=" + MyStringUtils::getInstance().encodeUTF(vin) + "&thirdAccount=sorvani";
}

void CanOpenURLManager::onCanOpenUrl(platform::display::Event&) {
  auto& rt = runtime::Runtime::current();
  if (!rt.canOpenUrl || !rt.urlOpener) return;
  const std::string address = companionAddress(memberVin());
  // The check uses the bare app address, without the query; only the open call needs the VIN.
  if (rt.canOpenUrl->canOpen(companionAppUrl)) {
    rt.urlOpener->open(address);
    return;
  }
  // The address holds the member's VIN, so it goes only to the debug log.
  Log::print(*this, "companion app not installed:", address);
  if (!rt.dialogs) return;
  runtime::Alert alert{std::string(kMissingTitle), std::string(kMissingMessage), {"确定", "取消"}};
  rt.dialogs->alert(alert, platform::base::guard(lifetime_, [](std::optional<std::size_t> index) {
    // Index 0 is "确定", the first button listed. An empty optional also differs from 0, so an alert
    // closed without a choice opens nothing.
    if (index != 0u) return;
    // The opener is looked up again because the answer may come well after the request.
    if (auto* opener = runtime::Runtime::current().urlOpener) opener->open(companionDownloadUrl);
  }));
}

}  // namespace app
