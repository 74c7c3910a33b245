#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/event/BespeakEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// The member's bookings of one kind into GameData.maintainAppointmentVector, which both
// kinds share. Only the kind asked for last is stored: the two bookings lists ask on
// arrival, so a reply of the other kind that comes late (the member has moved on to the
// other list meanwhile) would fill the list on the stage with bookings it does not list.
class MyBookingsCommand : public IServiceCommand {
 public:
  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  // The action of the bookings asked for last, empty before any.
  static const std::string& latestAction();

  std::shared_ptr<BespeakEvent> event;

 protected:
  virtual std::string_view action() const = 0;
};

// "bespeak/mybookservice": the member's maintenance bookings.
class MyBookServiceCommand : public MyBookingsCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::MYBOOKSERVICE;
  std::string className() const override { return "MyBookServiceCommand"; }

 protected:
  std::string_view action() const override { return ACTION; }
};

}  // namespace app
