/*
 * Requests a page of threads and stores the reply's rows as typed records.
 */
#include "app/command/interactive/CommunityListThreadCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/interactive/CommunityThemeThreadVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

void CommunityListThreadCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : platform::runtime::Value());
}

void CommunityListThreadCommand::result(bool isSuccessful, const platform::runtime::Value& data) {
  // A failure or a reply without `array` keeps the threads already stored.
  if (!isSuccessful || !data.has("array")) return;
  // Only the new page is passed on; this command does not merge it with the pages that came
  // before.
  Data::getInstance().gameData->setCommunityThemeThreadVector(
      MyObjectTranslator::getVectorByArrayWithClass<CommunityThemeThreadVO>(data.get("array")));
}

}  // namespace app
