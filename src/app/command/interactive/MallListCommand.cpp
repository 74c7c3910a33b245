#include "app/command/interactive/MallListCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/MallProductVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

void MallListCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : platform::runtime::Value());
}

void MallListCommand::result(bool isSuccessful, const platform::runtime::Value& data) {
  if (!isSuccessful) return;
  // One reply is the whole category in the asked order; a missing or empty array clears the list.
  Data::getInstance().noteAnswer("mallProductVector", event ? event->data() : platform::runtime::Value());
  Data::getInstance().gameData->setMallProductVector(
      MyObjectTranslator::recordsWithoutNulls<MallProductVO>(data.get("array")));
}

}  // namespace app
