#pragma once

#include <string>

#include "app/event/BespeakEvent.h"
#include "app/module/app/mediator/bespeak/BookingListMediator.h"

namespace app {

// The test-drive bookings: "MY_DRIVE_SERVICE"; a chosen booking opens "预约信息" and stays
// chosen, so the same row opens nothing until another one has been chosen.
class MyDriveAppointmentScreenMediator : public BookingListMediator {
 public:
  static constexpr const char* kPanelTitle = "预约信息";

  std::string className() const override { return "MyDriveAppointmentScreenMediator"; }

 protected:
  std::string_view eventType() const override { return BespeakEvent::MY_DRIVE_SERVICE; }
  std::string panelTitle() const override { return kPanelTitle; }
  double extraHeight() const override { return 0; }
  bool clearsChoice() const override { return false; }
};

}  // namespace app
