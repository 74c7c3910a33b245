/*
 * Requests a forum tree and replaces the stored one with typed records taken from the reply's
 * `date` key.
 */
#include "app/command/interactive/CommunityForumCommand.h"

#include "app/core/Data.h"
#include "app/model/GameData.h"
#include "app/model/interactive/CommunityForumVO.h"
#include "app/net/Service.h"
#include "app/utils/MyObjectTranslator.h"

namespace app {

void CommunityForumCommand::execute() {
  Service::send(ACTION, std::static_pointer_cast<IServiceCommand>(shared_from_this()),
                event ? event->data() : platform::runtime::Value());
}

void CommunityForumCommand::result(bool isSuccessful, const platform::runtime::Value& data) {
  // A failure or a reply without `date` keeps the tree already stored. Testing for `array`, as the
  // sibling commands do, would miss a tree that came under `date`.
  if (!isSuccessful || !data.has("date")) return;
  Data::getInstance().gameData->setCommunityForumVector(
      MyObjectTranslator::recordsWithoutNulls<CommunityForumVO>(data.get("date")));
}

}  // namespace app
