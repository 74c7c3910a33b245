/*
 * Sends the event's data to the cart service, or an empty Value when no event is set, and ignores
 * the reply.
 */
#include "app/command/interactive/UpdateCartCommand.h"

#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void UpdateCartCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void UpdateCartCommand::result(bool, const Value&) {}

}  // namespace app
