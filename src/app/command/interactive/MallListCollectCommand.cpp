/*
 * Fetches a page of favourite goods with the event's data and stores it as MallProductVO records.
 */
#include "app/command/interactive/MallListCollectCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/MallProductVO.h"
#include "app/utils/MyObjectTranslator.h"
#include "app/net/Service.h"

namespace app {

void MallListCollectCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : platform::runtime::Value());
}

void MallListCollectCommand::result(bool isSuccessful, const platform::runtime::Value& data) {
  // A failure keeps the goods already stored; past this point they are replaced, even when the
  // reply has no records.
  if (!isSuccessful) return;
  Data::getInstance().gameData->setMallProductVector(
      MyObjectTranslator::recordsWithoutNulls<MallProductVO>(data.get("array")));
}

}  // namespace app
