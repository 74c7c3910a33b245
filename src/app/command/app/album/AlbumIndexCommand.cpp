/*
 * Requests the albums with the event's data and puts the translated reply into the shared
 * GameData.
 */
#include "app/command/app/album/AlbumIndexCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/my/AlbumSimpleVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

using platform::runtime::Value;

// Without an event, a default Value is sent in place of the request data.
void AlbumIndexCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void AlbumIndexCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  // Tells a missing list from an empty one, which does replace the albums.
  if (!data.has("array")) return;
  Data::getInstance().gameData->setAlbumVector(MyObjectTranslator::recordsWithoutNulls<AlbumSimpleVO>(data.get("array")));
}

}  // namespace app
