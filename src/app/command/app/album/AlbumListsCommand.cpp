/*
 * Requests pictures, completes the records that lack an album, and stores them in GameData.
 */
#include "app/command/app/album/AlbumListsCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/my/PicSimpleVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

using platform::runtime::Value;

void AlbumListsCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), event ? event->data() : Value());
}

void AlbumListsCommand::result(bool isSuccessful, const Value& data) {
  if (!isSuccessful) return;
  if (!data.has("array")) return;
  auto pictures = MyObjectTranslator::recordsWithoutNulls<PicSimpleVO>(data.get("array"));
  // If album 12 was asked, a picture with albumid 0 becomes 12 and one with 5 keeps 5. Without an
  // event the fallback is 0, which changes nothing.
  const std::int32_t asked = event ? event->data().get("albumid").toInt32() : 0;
  for (const auto& picture : *pictures)
    if (picture->albumid == 0) picture->albumid = asked;
  Data::getInstance().gameData->setAlbumPicVector(pictures);
}

}  // namespace app
