#include "app/command/interactive/MallHotCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/interactive/MallCommodityVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

void MallHotCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : platform::runtime::Value());
}

void MallHotCommand::result(bool isSuccessful, const platform::runtime::Value& data) {
  // A failure or a reply without rows leaves the grid as it is; the server client has told the member.
  if (!isSuccessful || !data.has("array")) return;
  Data::getInstance().noteAnswer("mallCommodityVector", event ? event->data() : platform::runtime::Value());
  Data::getInstance().gameData->setMallCommodityVector(
      MyObjectTranslator::recordsWithoutNulls<MallCommodityVO>(data.get("array")));
}

}  // namespace app
