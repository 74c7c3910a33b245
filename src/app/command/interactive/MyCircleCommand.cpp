#include "app/command/interactive/MyCircleCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/interactive/DriverGroupVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

void MyCircleCommand::execute() {
  // The event's data is not sent: the server knows the member by the session.
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()), platform::runtime::Value());
}

void MyCircleCommand::result(bool isSuccessful, const platform::runtime::Value& data) {
  if (!isSuccessful || !data.has("date")) return;
  Data::getInstance().gameData->setDriverGroupVector(MyObjectTranslator::recordsWithoutNulls<DriverGroupVO>(data.get("date")));
}

}  // namespace app
