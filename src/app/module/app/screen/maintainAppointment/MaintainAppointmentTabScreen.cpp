/*
 * Sets up the maintenance booking screen by handing its base class a title and a list of two tabs.
 * The constructor does all the work; each entry ties a label and a screen name to the class to be
 * shown.
 */
#include "app/module/app/screen/maintainAppointment/MaintainAppointmentTabScreen.h"

#include "app/enum/ScreenName.h"
#include "app/module/app/screen/maintainAppointment/MaintainAppointmentIndexScreen.h"
#include "app/module/app/screen/maintainAppointment/MyMaintainAppointmentScreen.h"

namespace app {

// The booking form comes first in the list and the member's own bookings second; the form's tab
// reuses the screen's title as its label.
MaintainAppointmentTabScreen::MaintainAppointmentTabScreen() : BookingTabScreen(kTitle, false) {
  screenVector = std::vector<TabScreenDataVO>{
      TabScreenDataVO(kTitle, std::string(ScreenName::MAINTAINPPOINTMENT_INDEXT_SCREEN),
                      ScreenClass::of<MaintainAppointmentIndexScreen>(), false),
      TabScreenDataVO(kMyLabel, std::string(ScreenName::MYMAINTAINAPPOINTMENT_MY_SCREEN),
                      ScreenClass::of<MyMaintainAppointmentScreen>(), false),
  };
}

MaintainAppointmentTabScreen::~MaintainAppointmentTabScreen() = default;

}  // namespace app
