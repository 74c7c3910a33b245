#pragma once

#include <string>

#include "app/module/app/view/bespeak/BookingTabScreen.h"

namespace app {

// "DRIVEAPPOINTMENT_SCREEN" ("预约试驾"): the test-drive booking form and the member's
// test-drive bookings as two tabs; shown with the bottom bar. Shown by its id only.
class DriveAppointmentTabScreen : public BookingTabScreen {
 public:
  static constexpr const char* kTitle = "预约试驾";

  DriveAppointmentTabScreen();
  ~DriveAppointmentTabScreen() override;

  std::string className() const override { return "DriveAppointmentTabScreen"; }
};

}  // namespace app
