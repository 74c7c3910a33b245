#pragma once

#include <memory>
#include <string>

#include "app/event/BespeakEvent.h"
#include "app/mvc/IServiceCommand.h"
#include "app/net/ServiceList.h"

namespace app {

// "bespeak/booktry": books a test drive of a car series at a dealer. On success the
// data's `back` (which selects the bookings tab) is called first, then the reply's
// `return` text is shown.
class CarDriveServiceCommand : public IServiceCommand {
 public:
  static constexpr std::string_view ACTION = ServiceList::CAR_DRIVE_SERVICE;

  void execute() override;
  void result(bool isSuccessful, const platform::runtime::Value& data) override;

  std::string className() const override { return "CarDriveServiceCommand"; }

  std::shared_ptr<BespeakEvent> event;
};

}  // namespace app
