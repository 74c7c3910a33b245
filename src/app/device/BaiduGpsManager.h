#pragma once

#include <memory>

#include "platform/base/Event.h"
#include "platform/base/Lifetime.h"
#include "platform/base/NativeObject.h"

namespace app {

class LocGpsBaiDu;

// Asks the location extension for one fix at start; its first fix fills an empty
// position of the data store, later ones and fixes before the store exists are dropped.
// Reached through getInstance(); making a second one throws "Error:Singleton Class".
class BaiduGpsManager : public platform::runtime::NativeObject {
 public:
  static BaiduGpsManager& getInstance();
  static bool exists();

  BaiduGpsManager();
  ~BaiduGpsManager() override;
  BaiduGpsManager(const BaiduGpsManager&) = delete;
  BaiduGpsManager& operator=(const BaiduGpsManager&) = delete;

  LocGpsBaiDu& extension() const { return *gps_; }

  std::string className() const override { return "BaiduGpsManager"; }

  // What this object listens to, and the closures it guarded, end with it.
  platform::base::Lifetime& lifetime() { return lifetime_; }

 private:
  void onGpsLoc(platform::display::Event& event);

  std::shared_ptr<LocGpsBaiDu> gps_;
  platform::base::Lifetime lifetime_;
};

}  // namespace app
