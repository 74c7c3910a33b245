#pragma once

#include <memory>

#include "platform/base/Event.h"
#include "platform/base/Lifetime.h"
#include "platform/base/NativeObject.h"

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

  // What this object listens to, and the closures it guarded, end with it.
  platform::base::Lifetime& lifetime() { return lifetime_; }

 private:
  void onUpdate(double latitude, double longitude);

  platform::base::Lifetime lifetime_;
};

}  // namespace app
