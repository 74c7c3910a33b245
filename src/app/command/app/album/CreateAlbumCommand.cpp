/*
 * Sends the new album's values, and on success passes through the shared album steps in turn.
 */
#include "app/command/app/album/CreateAlbumCommand.h"

#include "app/command/app/album/AlbumReplies.h"
#include "app/net/Service.h"

namespace app {

using platform::runtime::Value;

void CreateAlbumCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void CreateAlbumCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  album_replies::showReturn(data);
  // The values come from the request held in the event, not from the reply.
  album_replies::copySentIntoCurrentAlbum(event ? event->data() : Value());
  album_replies::reloadAlbumsSoon();
}

}  // namespace app
