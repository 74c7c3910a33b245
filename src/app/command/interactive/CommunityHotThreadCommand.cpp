#include "app/command/interactive/CommunityHotThreadCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/CommunityHotthreadVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

void CommunityHotThreadCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : platform::runtime::Value());
}

void CommunityHotThreadCommand::result(bool isSuccessful, const platform::runtime::Value& data) {
  // A failure or a reply without rows leaves what the page shows; the server client has told the member.
  if (!isSuccessful || !data.has("array")) return;
  Data::getInstance().noteAnswer("hotthreadDetailVector", event ? event->data() : platform::runtime::Value());
  Data::getInstance().gameData->setHotthreadDetailVector(MyObjectTranslator::recordsWithoutNulls<CommunityHotthreadVO>(data.get("array")));
}

}  // namespace app
