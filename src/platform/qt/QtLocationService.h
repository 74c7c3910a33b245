#pragma once

#include <memory>
#include <optional>

#include "platform/runtime/LocationService.h"
#include "platform/runtime/Runtime.h"

namespace platform::qt {

// The position from the system's source (QtPositioning) where one exists;
// else, or once that source fails or gives no first fix in time, the fixed
// position of the settings (--position); else there is none and the service
// is not supported.
class QtLocationService : public runtime::LocationService {
 public:
  struct Options {
    bool systemSource = true;  // false: never ask the system (tests, runs that must not)
  };

  explicit QtLocationService(std::optional<runtime::Settings::Position> fixed, Options options);
  explicit QtLocationService(std::optional<runtime::Settings::Position> fixed)
      : QtLocationService(fixed, Options{}) {}
  ~QtLocationService() override;

  bool isSupported() const override;
  bool isMuted() const override;
  void setRequestedUpdateInterval(double ms) override;
  void start() override;
  void stop() override;
  bool isStarted() const override;
  void requestUpdate() override;

  // Whether fixes come from the system's source (else from the setting, if any).
  bool usesSystemSource() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::qt
