/*
 * Requests a page of a thread and stores the reply's records as typed objects.
 */
#include "app/command/interactive/CommunityViewThreadCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/interactive/CommunityThemeVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

void CommunityViewThreadCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : platform::runtime::Value());
}

void CommunityViewThreadCommand::result(bool isSuccessful, const platform::runtime::Value& data) {
  // A failure or a reply without `array` keeps the page already stored.
  if (!isSuccessful || !data.has("array")) return;
  // The order of the records carries meaning, header before posts, so this command does not
  // rearrange them.
  Data::getInstance().gameData->setCommunityThemeVector(
      MyObjectTranslator::getVectorByArrayWithClass<CommunityThemeVO>(data.get("array")));
}

}  // namespace app
