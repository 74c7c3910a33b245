#pragma once

#include "platform/base/EventDispatcher.h"

namespace platform::runtime {

// The device's position. While started, fixes arrive as GeoPositionEvent
// "update" (WGS84 degrees) about every requested interval; requestUpdate asks
// for one fix as soon as one can be had, started or not. A source that fails
// sends ErrorEvent "error". Fixes and errors always arrive later, on the loop.
class LocationService : public display::EventDispatcher {
 public:
  // Whether the device has any position source.
  virtual bool isSupported() const = 0;
  // Whether the user has refused to give the position.
  virtual bool isMuted() const = 0;
  virtual void setRequestedUpdateInterval(double ms) = 0;
  virtual void start() = 0;
  virtual void stop() = 0;
  virtual bool isStarted() const = 0;
  virtual void requestUpdate() = 0;

  std::string className() const override { return "LocationService"; }
};

}  // namespace platform::runtime
