/*
 * Describes the two tabs to the base class by filling screenVector, the booking form first and the
 * member's bookings second. An entry joins a tab's label, its screen id and the class to create,
 * so the three must be changed together.
 */
#include "app/module/app/screen/driveAppointment/DriveAppointmentTabScreen.h"

#include "app/enum/ScreenName.h"
#include "app/module/app/screen/driveAppointment/DriveAppointmentIndexScreen.h"
#include "app/module/app/screen/driveAppointment/MyDriveAppointmentScreen.h"

namespace app {

DriveAppointmentTabScreen::DriveAppointmentTabScreen() : BookingTabScreen(kTitle, true) {
  screenVector = std::vector<TabScreenDataVO>{
      TabScreenDataVO(kTitle, std::string(ScreenName::DRIVEAPPOINTMENT_INDEXT_SCREEN),
                      ScreenClass::of<DriveAppointmentIndexScreen>(), false),
      TabScreenDataVO(kMyLabel, std::string(ScreenName::DRIVEAPPOINTMENT_MY_SCREEN),
                      ScreenClass::of<MyDriveAppointmentScreen>(), false),
  };
}

DriveAppointmentTabScreen::~DriveAppointmentTabScreen() = default;

}  // namespace app
