/*
 * Sends the request with the event's data, or an empty value without an event, and ends there
 * whatever the outcome.
 */
#include "app/command/app/kwiki/KwikiCreateCommand.h"

#include "app/net/Service.h"

namespace app {

void KwikiCreateCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : platform::runtime::Value());
}

void KwikiCreateCommand::result(bool, const platform::runtime::Value&) {}

}  // namespace app
