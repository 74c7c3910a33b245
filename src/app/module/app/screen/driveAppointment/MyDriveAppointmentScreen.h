#pragma once

#include <string>

#include "app/module/app/view/bespeak/BookingListScreen.h"

namespace app {

// "DRIVEAPPOINTMENT_MY_SCREEN": the member's test-drive bookings ("我的预约" of the
// test-drive booking screen).
class MyDriveAppointmentScreen : public BookingListScreen {
 public:
  std::string className() const override { return "MyDriveAppointmentScreen"; }
};

}  // namespace app
