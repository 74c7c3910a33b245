#include "app/command/interactive/HotCateListCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/interactive/CommunityThemeThreadVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

void HotCateListCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : platform::runtime::Value());
}

void HotCateListCommand::result(bool isSuccessful, const platform::runtime::Value& data) {
  // A failure or a reply without rows leaves what the page shows; the server client has told the member.
  if (!isSuccessful || !data.has("array")) return;
  Data::getInstance().noteAnswer("communityThemeThreadVector", event ? event->data() : platform::runtime::Value());
  Data::getInstance().gameData->setCommunityThemeThreadVector(MyObjectTranslator::recordsWithoutNulls<CommunityThemeThreadVO>(data.get("array")));
}

}  // namespace app
