#include "app/command/interactive/CommunityHotGroupCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/interactive/DriverGroupVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

void CommunityHotGroupCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : platform::runtime::Value());
}

void CommunityHotGroupCommand::result(bool isSuccessful, const platform::runtime::Value& data) {
  // A failure or a reply without rows leaves the groups shown; the server client has told the member.
  if (!isSuccessful || !data.has("array")) return;
  Data::getInstance().gameData->setDriverGroupVector(MyObjectTranslator::recordsWithoutNulls<DriverGroupVO>(data.get("array")));
}

}  // namespace app
