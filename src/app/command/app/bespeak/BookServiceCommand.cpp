/*
 * Sends the event's data as a booking request and hands a successful reply to bookingBooked, which
 * the test-drive command uses as well.
 */
#include "app/command/app/bespeak/BookServiceCommand.h"

#include "app/expand/BottomTip.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void bookingBooked(const Value& request, const Value& reply) {
  const Value back = request.get("back");
  // Without a callable `back` the notice is skipped too, whatever text the reply carries.
  if (!back.isFunction()) return;
  back.call();
  const Value text = reply.get("return");
  if (text.isString() && !text.asString().empty()) BottomTip::show(text.asString());
}

void BookServiceCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void BookServiceCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  bookingBooked(event ? event->data() : Value(), data);
}

}  // namespace app
