/*
 * Supplies only the action and the class name for test-drive bookings; sending and storing are
 * inherited from MyBookingsCommand.
 */
#pragma once

#include <string>
#include <string_view>

#include "app/command/app/bespeak/MyBookServiceCommand.h"

namespace app {

// "bespeak/mybooktry": the member's test-drive bookings.
class MyDriveServiceCommand : public MyBookingsCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::MYDRIVESERVICE;
  std::string className() const override { return "MyDriveServiceCommand"; }

 protected:
  // Must differ from the maintenance command's action, because result() tells late replies apart
  // by it.
  std::string_view action() const override { return ACTION; }
};

}  // namespace app
