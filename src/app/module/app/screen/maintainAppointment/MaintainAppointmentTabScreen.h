#pragma once

#include <string>

#include "app/module/app/view/bespeak/BookingTabScreen.h"

namespace app {

// "MAINTAINAPPOINTMENT_SCREEN" ("预约维修"): the maintenance booking form and the
// member's maintenance bookings as two tabs; shown without the bottom bar.
class MaintainAppointmentTabScreen : public BookingTabScreen {
 public:
  static constexpr const char* kTitle = "预约维修";

  MaintainAppointmentTabScreen();
  ~MaintainAppointmentTabScreen() override;

  std::string className() const override { return "MaintainAppointmentTabScreen"; }
};

}  // namespace app
