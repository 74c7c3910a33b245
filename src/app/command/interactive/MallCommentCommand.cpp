/*
 * Fetches product comments with the event's data and puts the reply's records into the data store.
 */
#include "app/command/interactive/MallCommentCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/interactive/MallProductCommentVO.h"
#include "app/utils/MyObjectTranslator.h"
#include "app/net/Service.h"

namespace app {

void MallCommentCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : platform::runtime::Value());
}

void MallCommentCommand::result(bool isSuccessful, const platform::runtime::Value& data) {
  // Only a missing key stops here: an `array` that is present but empty still goes on and replaces
  // the stored comments.
  if (!isSuccessful || !data.has("array")) return;
  Data::getInstance().gameData->setMallProductCommentVector(
      MyObjectTranslator::recordsWithoutNulls<MallProductCommentVO>(data.get("array")));
}

}  // namespace app
