/*
 * Sends the deletion, and on success dispatches a list event that fetches the pictures again.
 */
#include "app/command/app/album/DelPicCommand.h"

#include "app/net/Service.h"
#include "app/utils/MvcEventDispatcher.h"

namespace app {

using platform::runtime::Value;

void DelPicCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void DelPicCommand::result(bool isSuccessful, const Value&) {
  if (!isSuccessful) return;
  // The follow-up request travels inside the deletion's own data; if it is missing or not an
  // object, nothing is reloaded.
  const Value reload = event ? event->data().get("requestObj") : Value();
  if (!reload.isObject()) return;
  MvcEventDispatcher::dispatch(std::make_shared<AlbumEvent>(AlbumEvent::LISTS_EVENT, reload));
}

}  // namespace app
