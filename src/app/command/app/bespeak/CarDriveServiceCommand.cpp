/*
 * Sends a test-drive request and ends it through bookingBooked, so that both kinds of booking
 * finish alike.
 */
#include "app/command/app/bespeak/CarDriveServiceCommand.h"

#include "app/command/app/bespeak/BookServiceCommand.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void CarDriveServiceCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void CarDriveServiceCommand::result(bool isSuccessful, const Value& data) {
  // After a failure neither `back` nor the notice is reached.
  if (!isSuccessful) return;
  bookingBooked(event ? event->data() : Value(), data);
}

}  // namespace app
