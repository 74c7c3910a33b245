#pragma once

#include <string>

#include "app/event/BespeakEvent.h"
#include "app/module/app/mediator/bespeak/BookingListMediator.h"

namespace app {

// The maintenance bookings: "MY_BOOK_SERVICE"; a chosen row opens "订单详情" and the
// choice is cleared, so the same row opens it again. 120 px of room under the rows.
class MyMaintainAppointmentScreenMediator : public BookingListMediator {
 public:
  static constexpr const char* kPanelTitle = "订单详情";
  static constexpr double kExtraHeight = 120;

  std::string className() const override { return "MyMaintainAppointmentScreenMediator"; }

 protected:
  std::string_view eventType() const override { return BespeakEvent::MY_BOOK_SERVICE; }
  std::string panelTitle() const override { return kPanelTitle; }
  double extraHeight() const override { return kExtraHeight; }
  bool clearsChoice() const override { return true; }
};

}  // namespace app
