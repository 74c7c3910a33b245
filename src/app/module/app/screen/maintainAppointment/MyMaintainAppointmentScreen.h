#pragma once

#include <string>

#include "app/module/app/view/bespeak/BookingListScreen.h"

namespace app {

// "MYMAINTAINAPPOINTMENT_MY_SCREEN": the member's maintenance bookings ("我的预约" of the
// maintenance booking screen).
class MyMaintainAppointmentScreen : public BookingListScreen {
 public:
  std::string className() const override { return "MyMaintainAppointmentScreen"; }
};

}  // namespace app
