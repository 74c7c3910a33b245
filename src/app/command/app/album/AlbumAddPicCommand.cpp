/*
 * Sends the event's data with this command as the reply's receiver, and shows a successful reply's
 * text. shared_from_this() needs the command to be held by a shared_ptr already.
 */
#include "app/command/app/album/AlbumAddPicCommand.h"

#include "app/command/app/album/AlbumReplies.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void AlbumAddPicCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void AlbumAddPicCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  album_replies::showReturn(data);
}

}  // namespace app
