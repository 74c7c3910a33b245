#pragma once

#include <memory>
#include <string>

#include "platform/base/EventDispatcher.h"
#include "platform/base/Lifetime.h"
#include "platform/base/NativeObject.h"

namespace app {

// The bridge to the companion dashboard app ("CAN_OPEN_URL" on "APP_MAIN"): opens
// it with the member's car VIN when it is installed, else offers its download.
// Reached through getInstance(); making a second one throws "error:singleton class".
class CanOpenURLManager : public platform::runtime::NativeObject {
 public:
  static constexpr std::string_view kMissingMessage = "没有安装该软件，点击确定安装该软件";
  static constexpr std::string_view kMissingTitle = "打开出错";

  // The companion app's scheme and path, and its download page (settings).
  static inline std::string companionAppUrl = "kavlodashboard://launch";
  static inline std::string companionDownloadUrl = "https://www.kavlo.com/app/dashboard/download";

  static CanOpenURLManager& getInstance();
  static bool exists();

  CanOpenURLManager();
  ~CanOpenURLManager() override;
  CanOpenURLManager(const CanOpenURLManager&) = delete;
  CanOpenURLManager& operator=(const CanOpenURLManager&) = delete;

  // The companion app's address for a VIN: the VIN percent-encoded as the
  // `accessToken` query value, then "&thirdAccount=sorvani".
  static std::string companionAddress(std::string_view vin);

  std::string className() const override { return "CanOpenURLManager"; }

  // What this object listens to, and the closures it guarded, end with it.
  platform::base::Lifetime& lifetime() { return lifetime_; }

 private:
  void onCanOpenUrl(platform::display::Event& event);

  std::weak_ptr<platform::display::EventDispatcher> channel_;
  platform::base::Lifetime lifetime_;
};

}  // namespace app
