#pragma once

#include <memory>

#include "platform/display/Event.h"
#include "platform/runtime/NativeObject.h"

namespace app {

// Watches the device's position from the end of the network probe on: every
// update overwrites the held position in place (made at the first update).
// Reached through getInstance(); making a second one throws "singletone class".
class GpsManager : public platform::runtime::NativeObject {
 public:
  static constexpr double kUpdateIntervalMs = 10000;

  static GpsManager& getInstance();
  static bool exists();

  GpsManager();
  ~GpsManager() override;
  GpsManager(const GpsManager&) = delete;
  GpsManager& operator=(const GpsManager&) = delete;

  std::string className() const override { return "GpsManager"; }

 private:
  void onUpdate(double latitude, double longitude);

  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace app
